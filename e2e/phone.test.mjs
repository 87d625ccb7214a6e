// Plays the web build in headless Chromium as a phone (390 x 844, touch): it loads, the
// loading panel goes, a touch buys an upgrade once money allows, a reload keeps the
// money and levels, and the game starts again with the network off. A level-up collected
// just before a reload is paid once at the next start. A browser whose save store cannot
// be read gets a message and no game. A player of the earlier build (preferences in
// local storage) keeps the progress; a reload right after a purchase keeps it with its
// cost, a tab killed right after one keeps it with its cost or neither; a second tab
// plays nothing. The interface keeps clear of a notch and a home bar, the test hook
// answers before the game has started, a touch on a dimmed button says what is missing,
// every control is a thumb's size, a minute of play prints no warning, and a rewarded ad
// watched to its end pays its plant; one watched from the coin booster's panel makes a
// delivery pay double; speed booster minutes bought with cash run on over a reload; a
// reload three hours later on the page's clock offers the earnings of the time away; a
// wheel ad unlocks a spin whose prize is claimed; a phone that asks for reduced motion
// sees no shine until it asks no more. The first touch starts the page's audio, the sound
// switch switched off stays off over a reload, and a collected level-up vibrates once.
// Fingers pinch to zoom, drag a zoomed view, hurry the bees by quick taps and swipe
// between unlocked apiaries. On a desktop browser the mouse is a finger: its wheel zooms,
// a drag pans the zoomed view and a click presses a button. A finger catches the extra
// bee and opens its offer, and a collected level-up's coins fly to the money counter and
// go. A backup code shown on the page and pasted back after a game reset brings the
// progress back. Screenshots of a fresh start, a busy apiary and the mode selection at
// 390 x 844 and 360 x 640, and of a desktop browser's page at 1280 x 720, go to
// e2e/test-results. Serves the folder in BUZZ_WWW (default ../build/web/www) on 127.0.0.1.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const www = path.resolve(here, process.env.BUZZ_WWW || "../build/web/www");
const results = path.join(here, "test-results");
const hiring = "UI/MainUI/UpgradePanel/Hiring/BuyButton";
const speed = "UI/MainUI/UpgradePanel/Speed/BuyButton";
const phoneAgent = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
    "Chrome/156.0.0.0 Mobile Safari/537.36";

let server, url, browser, context, page;
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, userAgent: phoneAgent };
const problems = [];
const phoneSizes = [{ width: 390, height: 844 }, { width: 360, height: 640 }];

function startServer() {
    return new Promise((resolve, reject) => {
        server = spawn("python3", [path.join(here, "../web/serve.py"), www], { stdio: ["ignore", "pipe", "inherit"] });
        server.on("error", reject);
        server.stdout.on("data", (chunk) => {
            const found = String(chunk).match(/http:\/\/\S+/);
            if (found) resolve(found[0]);
        });
        server.on("exit", (code) => reject(new Error("the server stopped: " + code)));
    });
}

// Money amounts are digit strings of any length.
const moneyOf = (state) => BigInt(state.money);
const state = (tab = page) => tab.evaluate(() => window.buzzwork.state());
const control = (p, tab = page) => tab.evaluate((p) => window.buzzwork.control(p), p);

async function waitForGame(tab = page, { tutorial = "finish" } = {}) {
    await tab.waitForSelector("#panel.gone", { state: "attached", timeout: 20000 });
    await tab.waitForFunction(() => {
        const s = window.buzzwork.state();
        // The game's own loading panel covers the first seconds of play.
        return s && s.scene === "GamePlay" && !s.panels.includes("UI/GameLoadingPanel");
    }, null, { timeout: 60000, polling: 200 });
    if (tutorial === "finish") await finishTutorial(tab);
}

// A first start shows the tutorial over the game: it is read through by its buttons, as a
// player does, so the tests of other features play the game itself.
async function finishTutorial(tab = page) {
    for (let s = await state(tab); s.tutorial.shown; s = await state(tab)) {
        const button = `UI/TutorialPanel/Step[${s.tutorial.step}]/NextButton`;
        const c = await control(button, tab);
        if (c && c.active) {
            await tap(button, tab);
            await tab.waitForFunction((step) => {
                const t = window.buzzwork.state().tutorial;
                return !t.shown || t.step !== step;
            }, s.tutorial.step, { timeout: 20000, polling: 100 });
        } else {
            await tab.waitForTimeout(100);
        }
    }
}

// The game scene runs and its state answers; its loading panel may still cover it.
async function waitForStart(tab = page) {
    await tab.waitForFunction(() => {
        const s = window.buzzwork.state();
        return s && s.scene === "GamePlay";
    }, null, { timeout: 30000, polling: 100 });
}

async function tap(p, tab = page) {
    const c = await control(p, tab);
    assert.ok(c && c.css, "no rectangle for " + p);
    await tab.touchscreen.tap(c.css.x + c.css.width / 2, c.css.y + c.css.height / 2);
}

// A browser context of its own, a player with a storage of their own, closed after `play`
// whatever happens in it.
async function withContext(play, options = phone) {
    const context = await browser.newContext(options);
    try {
        return await play(context);
    } finally {
        await context.close();
    }
}

// Stored preferences the player had before the first start, seeded once per tab, so a reload
// finds what the game made of them.
function seedPreferencesOnce(context, preferences) {
    return context.addInitScript((text) => {
        if (sessionStorage.getItem("seeded")) return;
        sessionStorage.setItem("seeded", "1");
        localStorage.setItem("buzzwork/preferences.json", text);
    }, JSON.stringify(preferences));
}

// A player whose stored experience completes level 1, in the page's tab, with the level-up
// panel open from the top bar's collect button; the clock runs four times real time.
async function openLevelUp(context) {
    await context.addInitScript(fasterClock, 4);
    await seedPreferencesOnce(context, { EXPPoint: 10, ExpLevel: 1 });
    page = await context.newPage();
    await page.goto(url);
    await waitForGame();
    await tap("UI/MainUI/TopBar/CollectButton");
    await page.waitForFunction(() => window.buzzwork.state().panels.includes("UI/LevelUpPanel"));
}

// A few frames of play, so a tap has been seen down and up.
const settle = () => page.waitForTimeout(300);

// The page's clock at `speed` times real time: the game plays the same frames, only sooner,
// so its loading panel (seven seconds of game time at every start) is over in two.
function fasterClock(speed) {
    const real = performance.now.bind(performance);
    const start = real();
    performance.now = () => start + (real() - start) * speed;
}

// Every shown button with its rectangle on the page.
const shownControls = (tab = page) => tab.evaluate(() => Object.keys(window.buzzwork.state().buttons)
    .map((p) => window.buzzwork.control(p)).filter((c) => c && c.active && c.css));

// Every shown control is at least 44 x 44 CSS pixels, a thumb's size, at each phone size.
async function expectThumbSized(what) {
    for (const size of phoneSizes) {
        await resize(size);
        const shown = await shownControls();
        assert.ok(shown.length > 0, "no control shown: " + what);
        for (const c of shown) {
            assert.ok(c.css.width >= 43.5 && c.css.height >= 43.5,
                `${what}: ${c.path} is ${c.css.width.toFixed(1)} x ${c.css.height.toFixed(1)} px at ${size.width} x ${size.height}`);
        }
    }
    await resize(phoneSizes[0]);
}

// The page's size in CSS pixels, once the game has laid itself out for it.
async function resize(size) {
    await page.setViewportSize(size);
    await page.waitForFunction((height) => window.buzzwork.control("UI/MainUI").screen[1] === height * devicePixelRatio,
        size.height, { polling: 50 });
    await settle();
}

// A screenshot at each phone size, named after what it shows, e.g. "busy-apiary-390x844.png".
async function screenshots(name) {
    for (const size of phoneSizes) {
        await resize(size);
        const file = path.join(results, `${name}-${size.width}x${size.height}.png`);
        await page.screenshot({ path: file });
        // A blank or single-colour page compresses to a few kilobytes.
        assert.ok(statSync(file).size > 20000, file + " looks empty");
    }
    await resize(phoneSizes[0]);
}

before(async () => {
    statSync(path.join(www, "index.wasm"));
    mkdirSync(results, { recursive: true });
    url = await startServer();
    // WebGL and the compositor both on SwiftShader: a compositor without a GPU reads every
    // frame back and says so on the console.
    const args = ["--headless", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true, args });
});

after(async () => {
    await browser?.close();
    server?.kill();
});

describe("the game on a phone", () => {
    before(async () => {
        context = await browser.newContext(phone);
        page = await context.newPage();
        page.on("console", (m) => { if (m.type() === "error" || m.type() === "warning") problems.push(m.text()); });
        page.on("pageerror", (e) => problems.push(String(e)));
        // Asks the test hook at every animation frame from the page's first until the game answers.
        await context.addInitScript(() => {
            const early = (window.buzzEarly = { nulls: 0, threw: [] });
            const ask = () => {
                try {
                    if (window.buzzwork) {
                        const answers = [window.buzzwork.state(), window.buzzwork.control("UI/MainUI")];
                        if (answers[0] !== null) return;
                        if (answers[1] === null) ++early.nulls;
                    }
                } catch (e) {
                    early.threw.push(String(e));
                }
                requestAnimationFrame(ask);
            };
            requestAnimationFrame(ask);
        });
    });

    after(() => context?.close());

    it("loads, ends the loading panel and reaches GamePlay", async () => {
        await page.goto(url);
        await waitForGame();
        const s = await state();
        assert.equal(s.scene, "GamePlay");
        const timing = await page.evaluate(() => {
            const mark = performance.getEntriesByName("buzz-gameplay-frame")[0];
            const transferred = performance.getEntriesByType("resource").concat(performance.getEntriesByType("navigation"))
                .reduce((sum, e) => sum + (e.transferSize || 0), 0);
            return { firstGamePlayFrameMs: mark ? Math.round(mark.startTime) : null, transferred };
        });
        assert.ok(timing.firstGamePlayFrameMs !== null, "no first GamePlay frame mark");
        console.log("# first GamePlay frame %d ms after navigation; %d bytes transferred",
            timing.firstGamePlayFrameMs, timing.transferred);
        assert.equal((await page.evaluate(() => navigator.userAgent)).includes("Mobile"), true);
    });

    it("answered the test hook before the game started, and threw nothing", async () => {
        const early = await page.evaluate(() => window.buzzEarly);
        assert.deepEqual(early.threw, []);
        assert.ok(early.nulls > 0, "the hook was never asked before the game started");
    });

    it("shows a fresh start", async () => {
        await screenshots("fresh-start");
    });

    it("gives every control a thumb's size", async () => {
        await expectThumbSized("the game");
    });

    it("answers a touch on a dimmed button with what is missing", async () => {
        const plant = "UI/MainUI/UpgradePanel/Plant/BuyButton", bubble = "UI/MainUI/UpgradePanel/Plant/Feedback";
        const before = await state();
        assert.equal(before.buttons[plant], false, "a plant should be too dear at the start");
        await tap(plant);
        await page.waitForFunction((b) => (window.buzzwork.state().feedback || {})[b] !== undefined, bubble);
        const answered = await state();
        assert.match(answered.feedback[bubble], /^need \S+( \S)? more$/);
        assert.equal(answered.labels.plantPrice, before.labels.plantPrice, "the price label keeps the price");
        assert.deepEqual(answered.levels, before.levels);
    });

    it("opens the speed booster store by touch and is told when the cash is short", async () => {
        const store = "UI/SpeedStorePanel", message = "UI/SpeedStoreMessagePanel";
        const before = await state();
        await tap("UI/MainUI/SpeedStoreButton");
        await page.waitForFunction((p) => window.buzzwork.state().panels.includes(p), store);
        await tap(store + "/Offer0/BuyButton");
        await page.waitForFunction((p) => window.buzzwork.state().panels.includes(p), message);
        const refused = await state();
        assert.equal(refused.cash, before.cash, "no cash, no booster");
        assert.equal(refused.boosters.speed.store.offer, null);
        await tap(message + "/CloseButton");
        await page.waitForFunction((p) => !window.buzzwork.state().panels.includes(p), message);
        // The store's cross shows a moment after the store opens.
        await page.waitForFunction((p) => window.buzzwork.control(p)?.active, store + "/CloseButton");
        await tap(store + "/CloseButton");
        await page.waitForFunction((p) => !window.buzzwork.state().panels.includes(p), store);
    });

    it("buys by touch only once money allows", async () => {
        const before = await state();
        assert.equal(before.buttons[speed], false, "speed should be too dear at the start");
        await tap(speed);
        await settle();
        const answered = await state();
        assert.equal(answered.levels.speed, before.levels.speed, "a touch on a dimmed button bought");
        assert.match(answered.feedback?.["UI/MainUI/UpgradePanel/Speed/Feedback"] ?? "", /^need \S+( \S+)? more$/,
            "a touch on a dimmed button was not answered with the missing money");
        assert.match(answered.incomePerMinute, /^\d+$/);

        await page.waitForFunction((p) => window.buzzwork.state().buttons[p] === true, hiring, { timeout: 30000 });
        const ready = await state();
        await tap(hiring);
        await page.waitForFunction((bees) => window.buzzwork.state().levels.bees > bees, ready.levels.bees);
        await settle();
        const bought = await state();
        assert.equal(bought.levels.bees, ready.levels.bees + 1, "one touch, one hire");
        assert.ok(moneyOf(bought) < moneyOf(ready), "the hire was not paid for");
    });

    it("plays a minute, buying what money allows, with nothing said on the console", async () => {
        const bought = await playBuying(page, 60);
        assert.ok(bought >= 1, "nothing bought in a minute");
        assert.deepEqual(problems, []);
        await screenshots("busy-apiary");
    });

    it("keeps every control clear of a notch and a home bar", async () => {
        const cdp = await context.newCDPSession(page);
        const notch = 47, homeBar = 34;
        try {
            await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { top: notch, bottom: homeBar } });
            await page.waitForFunction((top) => window.buzzwork.control("UI/MainUI").css.y >= top, notch, { polling: 50 });
            const shown = await shownControls();
            assert.ok(shown.length >= 5, "only " + shown.length + " controls shown");
            for (const c of shown) {
                assert.ok(c.css.y >= notch - 0.5, `${c.path} reaches under the notch: top at ${c.css.y}`);
                assert.ok(c.css.y + c.css.height <= 844 - homeBar + 0.5,
                    `${c.path} reaches under the home bar: bottom at ${c.css.y + c.css.height}`);
            }
            // The world still fills the screen behind them.
            const canvas = await page.evaluate(() => document.getElementById("canvas").getBoundingClientRect().toJSON());
            assert.deepEqual([canvas.top, canvas.height], [0, 844]);
            // A window's shade covers the whole screen, the window's controls keep clear.
            await tap("UI/MainUI/ModesButton");
            await page.waitForFunction(() => window.buzzwork.state().panels.includes("UI/ModeSelectScreen"));
            const shade = (await control("UI/ModeSelectScreen")).css;
            assert.deepEqual([shade.y, shade.height].map(Math.round), [0, 844]);
            for (const c of (await shownControls()).filter((c) => c.path.startsWith("UI/ModeSelectScreen/"))) {
                assert.ok(c.css.y >= notch - 0.5 && c.css.y + c.css.height <= 844 - homeBar + 0.5, `${c.path} is under the notch or the home bar`);
            }
            await tap("UI/ModeSelectScreen/CloseButton");
            await page.waitForFunction(() => !window.buzzwork.state().panels.includes("UI/ModeSelectScreen"));
        } finally {
            await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { top: 0, bottom: 0 } });
            await cdp.detach();
        }
        await page.waitForFunction(() => window.buzzwork.control("UI/MainUI").css.y < 0.5, null, { polling: 50 });
    });

    it("shows the mode selection with every apiary", async () => {
        await tap("UI/MainUI/ModesButton");
        await page.waitForFunction(() => window.buzzwork.state().panels.includes("UI/ModeSelectScreen"));
        const modes = await page.evaluate(() => Object.keys(window.buzzwork.state().buttons)
            .filter((p) => p.startsWith("UI/ModeSelectScreen/Content/ModeButton")));
        assert.equal(modes.length, 5);
        await expectThumbSized("the mode selection");
        await screenshots("mode-selection");
        await tap("UI/ModeSelectScreen/CloseButton");
        await page.waitForFunction(() => !window.buzzwork.state().panels.includes("UI/ModeSelectScreen"));
    });

    it("keeps the money and the levels over a reload", async () => {
        const before = await state();
        await page.reload();
        // Only the state is read: the game's loading panel may still be up.
        await waitForStart();
        const after = await state();
        assert.deepEqual(after.levels, before.levels);
        assert.ok(moneyOf(after) >= moneyOf(before), `money went from ${before.money} to ${after.money}`);
    });

    it("starts again with the network off", async () => {
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
        const before = await state();
        await context.setOffline(true);
        try {
            await page.reload();
            await waitForStart();
            assert.deepEqual((await state()).levels, before.levels);
        } finally {
            await context.setOffline(false);
        }
        await waitForGame();
    });

    it("follows a turn of the phone", async () => {
        const screenSize = async () => (await control(hiring)).screen;
        assert.deepEqual(await screenSize(), [780, 1688]);
        await page.setViewportSize({ width: 844, height: 390 });
        // Landscape: the world fills the screen at the same density, the interface stays a
        // portrait column as tall as the screen in its middle.
        await page.waitForFunction(() => window.buzzwork.control("UI/MainUI").screen[1] === 780);
        assert.deepEqual(await screenSize(), [1688, 780]);
        const column = (await control("UI/MainUI")).css;
        assert.ok(column.width < column.height, `a ${column.width} x ${column.height} interface is not portrait`);
        assert.ok(Math.abs(column.height - 390) < 1, `the interface is ${column.height} px tall, not the screen's 390`);
        assert.ok(Math.abs(column.x + column.width / 2 - 422) < 1, `the interface's middle is at ${column.x + column.width / 2}`);
        await page.setViewportSize({ width: 390, height: 844 });
        await page.waitForFunction(() => window.buzzwork.control("UI/MainUI").screen[1] === 1688);
        assert.deepEqual(await screenSize(), [780, 1688]);
    });

    it("shows the game on screen, with no errors on the console", async () => {
        const file = path.join(results, "phone.png");
        await page.screenshot({ path: file });
        // A blank or single-colour page compresses to a few kilobytes.
        assert.ok(statSync(file).size > 20000, "the screenshot looks empty");
        assert.deepEqual(problems, []);
    });
});

describe("a level-up collected just before a reload", () => {
    it("is paid once at the next start", async () => {
        await withContext(async (fresh) => {
            await openLevelUp(fresh);
            await tap("UI/LevelUpPanel/CollectButton");
            await page.waitForFunction(() => window.buzzwork.state().owed.length === 1, null, { polling: 16 });
            const collected = await state();
            await page.reload();
            assert.deepEqual(collected.owed, [{ kind: "LevelUp", amount: "500", times: 1 }]);
            assert.equal(collected.levelUpReward, "500", "paid before the reload; nothing was owed over it");
            // The game scene's first frame pays what is owed.
            await page.waitForFunction(() => {
                const s = window.buzzwork.state();
                return s && s.scene === "GamePlay" && s.owed.length === 0;
            }, null, { timeout: 30000, polling: 16 });
            const started = await state();
            assert.equal(started.exp.level, 2);
            assert.equal(started.levelUpReward, "1000");
            assert.equal(moneyOf(started), moneyOf(collected) + 500n);
        });
    });
});

describe("a rewarded ad on a phone", () => {
    it("pays a plant for an ad watched through its countdown and closed", async () => {
        await withContext(async (player) => {
            const tab = await player.newPage();
            // A player with money for a plant, so its watch-ad button is offered.
            await tab.goto(url + "manifest.webmanifest");
            await writeStorage(tab, JSON.parse(readFileSync(path.join(here, "fixtures/earlier-build-storage.json"), "utf8")));
            await tab.goto(url);
            await waitForGame(tab);
            const plantAd = "UI/MainUI/UpgradePanel/Plant/WatchAdButton";
            await tab.waitForFunction((p) => window.buzzwork.state().buttons[p] === true, plantAd, { timeout: 20000 });
            const before = await state(tab);
            await tap(plantAd, tab);
            await tab.waitForFunction(() => window.buzzwork.state().ads.showing === "rewarded", null, { timeout: 5000 });
            // The close button comes when the countdown ends.
            const close = "UI/AdScreen/CloseButton";
            await tab.waitForFunction((p) => window.buzzwork.state().buttons[p] === true, close, { timeout: 15000 });
            await tap(close, tab);
            await tab.waitForFunction((plants) => window.buzzwork.state().levels.plants > plants, before.levels.plants,
                { timeout: 5000 });
            const after = await state(tab);
            assert.equal(after.levels.plants, before.levels.plants + 1, "one ad, one plant");
            assert.equal(after.ads.showing, null);
            assert.ok(moneyOf(after) >= moneyOf(before), "the ad's plant was charged for");
        });
    });
});

describe("sound on a phone", () => {
    it("starts audio on the first touch and keeps the sound switch off over a reload", async () => {
        await withContext(async (player) => {
            const tab = await player.newPage();
            await tab.goto(url);
            // The tutorial is read through by touches, so it waits until audio has been looked at.
            await waitForGame(tab, { tutorial: "keep" });
            const audio = () => tab.evaluate(() => {
                const context = window.Module.buzzAudio && window.Module.buzzAudio.context;
                return context ? context.state : "none";
            });
            const switches = async () => {
                const { sound, music, vibration } = (await state(tab)).settings;
                return { sound, music, vibration };
            };
            assert.equal(await audio(), "none", "audio started before any touch");
            assert.deepEqual(await switches(), { sound: true, music: true, vibration: true });
            await finishTutorial(tab);
            await tap("UI/MainUI/SettingsButton", tab);
            await tab.waitForFunction(() => window.buzzwork.state().panels.includes("UI/SettingsPanel"));
            await tab.waitForFunction(() => window.Module.buzzAudio.context?.state === "running", null, { timeout: 5000 });
            await tap("UI/SettingsPanel/SoundSwitches/SoundButton", tab);
            await tab.waitForFunction(() => window.buzzwork.state().settings.sound === false, null, { timeout: 5000 });
            await tab.reload();
            await waitForStart(tab);
            assert.deepEqual(await switches(), { sound: false, music: true, vibration: true });
        });
    });

    it("vibrates once on a collected level-up", async () => {
        await withContext(async (player) => {
            await player.addInitScript(() => {
                window.buzzVibrations = [];
                navigator.vibrate = (pattern) => { window.buzzVibrations.push(pattern); return true; };
                // A player whose stored experience completes level 1.
                localStorage.setItem("buzzwork/preferences.json", JSON.stringify({ EXPPoint: 10, ExpLevel: 1 }));
            });
            const tab = await player.newPage();
            await tab.goto(url);
            await waitForGame(tab);
            await tap("UI/MainUI/TopBar/CollectButton", tab);
            await tab.waitForFunction(() => window.buzzwork.state().panels.includes("UI/LevelUpPanel"));
            assert.equal((await tab.evaluate(() => window.buzzVibrations)).length, 0);
            await tap("UI/LevelUpPanel/CollectButton", tab);
            await tab.waitForFunction(() => window.buzzVibrations.length > 0, null, { timeout: 5000 });
            await tab.waitForTimeout(300);
            assert.equal((await tab.evaluate(() => window.buzzVibrations)).length, 1);
        });
    });
});

describe("a coin booster on a phone", () => {
    it("doubles the money of every delivery for an ad watched from the booster panel", async () => {
        await withContext(async (player) => {
            const tab = await player.newPage();
            await tab.goto(url);
            await waitForGame(tab);
            await tap("UI/MainUI/BoostButton", tab);
            const activate = "UI/CoinMultiplierPanel/ActivateButton";
            await tab.waitForFunction((p) => window.buzzwork.state().buttons[p] === true, activate, { timeout: 20000 });
            await tap(activate, tab);
            await tab.waitForFunction(() => window.buzzwork.state().ads.showing === "rewarded", null, { timeout: 5000 });
            const close = "UI/AdScreen/CloseButton";
            await tab.waitForFunction((p) => window.buzzwork.state().buttons[p] === true, close, { timeout: 15000 });
            await tap(close, tab);
            await tab.waitForFunction(() => window.buzzwork.state().boosters.coin.factor === 2, null, { timeout: 5000 });
            // A delivery while the booster runs pays twice the plain earning.
            const before = await state(tab);
            await tab.waitForFunction((money) => BigInt(window.buzzwork.state().money) > BigInt(money), before.money,
                { timeout: 20000, polling: 16 });
            const after = await state(tab);
            const double = 2n * BigInt(before.levels.perHeadEarn);
            assert.equal(after.boosters.coin.factor, 2, "still running");
            assert.ok(moneyOf(after) - moneyOf(before) >= double, "at least one delivery of twice the earning");
            assert.equal((moneyOf(after) - moneyOf(before)) % double, 0n, "every delivery paid twice the earning");
        });
    });
});

describe("a speed booster bought with cash on a phone", () => {
    it("runs on over a reload with its minutes", async () => {
        await withContext(async (player) => {
            const tab = await player.newPage();
            await tab.goto(url);
            await waitForGame(tab);
            // Cash first: the store pays some for a watched ad.
            const store = "UI/StorePanel", storeMessage = "UI/StoreMessagePanel";
            await tap("UI/MainUI/TopBar/StoreButton", tab);
            await tab.waitForFunction((p) => window.buzzwork.state().buttons[p] === true, store + "/WatchAdButton",
                { timeout: 20000 });
            await tap(store + "/WatchAdButton", tab);
            await tab.waitForFunction(() => window.buzzwork.state().ads.showing === "rewarded", null, { timeout: 5000 });
            const close = "UI/AdScreen/CloseButton";
            await tab.waitForFunction((p) => window.buzzwork.state().buttons[p] === true, close, { timeout: 15000 });
            await tap(close, tab);
            await tab.waitForFunction(() => BigInt(window.buzzwork.state().cash) > 0n, null, { timeout: 5000 });
            await tab.waitForFunction((p) => window.buzzwork.control(p)?.active, storeMessage + "/CloseButton");
            await tap(storeMessage + "/CloseButton", tab);
            await tab.waitForFunction((p) => window.buzzwork.control(p)?.active, store + "/CloseButton");
            await tap(store + "/CloseButton", tab);
            await tab.waitForFunction((p) => !window.buzzwork.state().panels.includes(p), store);

            const speedStore = "UI/SpeedStorePanel";
            const before = await state(tab);
            await tap("UI/MainUI/SpeedStoreButton", tab);
            await tab.waitForFunction((p) => window.buzzwork.state().panels.includes(p), speedStore);
            await tap(speedStore + "/Offer0/BuyButton", tab);
            await tab.waitForFunction(() => window.buzzwork.state().boosters.speed.store.offer === 0, null,
                { timeout: 5000 });
            const bought = await state(tab);
            assert.ok(BigInt(bought.cash) < BigInt(before.cash), "the minutes cost cash");

            await tab.reload();
            await waitForGame(tab);
            // The booster resumed a moment after the start, with the minutes it had left.
            await tab.waitForFunction(() => window.buzzwork.state().boosters.speed.store.offer === 0, null,
                { timeout: 10000 });
            const after = await state(tab);
            assert.equal(after.cash, bought.cash, "the cash spent stays spent");
            assert.ok(after.boosters.speed.store.minutes <= bought.boosters.speed.store.minutes);
            assert.ok(after.boosters.speed.store.minutes + 1 >= bought.boosters.speed.store.minutes,
                "no more than a minute went by");
        });
    });
});

describe("the earnings while away on a phone", () => {
    it("offers them after a reload three hours later on the device clock and pays a collect once", async () => {
        await withContext(async (player) => {
            // The page's own clock, moved forward between two visits; the game's frames run
            // at four times their pace, as in the other tests, which leaves the device's time of
            // day as it is.
            await player.addInitScript(fasterClock, 4);
            const start = new Date("2026-03-01T09:00:00Z").getTime();
            await player.clock.setFixedTime(start);
            const tab = await player.newPage();
            await tab.goto(url);
            await waitForGame(tab);
            const first = await state(tab);
            assert.equal(first.offline.offered, false, "a first start has been away from nothing");

            const away = 3 * 3600 * 1000;
            await player.clock.setFixedTime(start + away);
            await tab.reload();
            // The panel shows as the loading panel goes, and takes taps once that has gone.
            await waitForGame(tab);
            const panel = "UI/OfflineRewardPanel";
            await tab.waitForFunction((p) => window.buzzwork.state().panels.includes(p), panel, { timeout: 30000 });
            await tab.waitForFunction((p) => window.buzzwork.state().buttons[p] === true, panel + "/CollectButton");
            const offered = await state(tab);
            assert.equal(offered.offline.offered, true);
            assert.ok(offered.offline.secondsAway >= 3 * 3600, "three hours away at least");
            assert.ok(BigInt(offered.offline.amount) > 0n);
            await tap(panel + "/CollectButton", tab);
            await tab.waitForFunction((p) => !window.buzzwork.state().panels.includes(p), panel);
            const collected = await state(tab);
            assert.equal(collected.offline.offered, false);
            assert.ok(moneyOf(collected) >= moneyOf(offered) + BigInt(offered.offline.amount), "the earnings are paid");
            // Collected once: a reload at the same moment finds nothing more to offer.
            await tab.reload();
            await waitForGame(tab);
            assert.equal((await state(tab)).offline.offered, false, "paid, so not offered again");
        });
    });
});

describe("a backup on a phone", () => {
    it("shows an exported code, and its paste after a game reset brings the progress back", async () => {
        await withContext(async (player) => {
            await player.addInitScript(fasterClock, 4);
            const tab = await player.newPage();
            await tab.goto(url);
            await waitForGame(tab);
            await tab.waitForFunction((p) => window.buzzwork.state().buttons[p] === true, hiring, { timeout: 30000 });
            const ready = await state(tab);
            await tap(hiring, tab);
            await tab.waitForFunction((bees) => window.buzzwork.state().levels.bees > bees, ready.levels.bees);
            const openMore = async () => {
                await tap("UI/MainUI/SettingsButton", tab);
                await tab.waitForFunction(() => window.buzzwork.state().panels.includes("UI/SettingsPanel"));
                await tap("UI/SettingsPanel/MoreButton", tab);
                await tab.waitForFunction(() => window.buzzwork.control("UI/SettingsPanel/BackupRow/ExportButton")?.active);
            };

            await openMore();
            await tap("UI/SettingsPanel/BackupRow/ExportButton", tab);
            await tab.waitForSelector("#backup:not(.gone)");
            const code = await tab.inputValue("#backup-code");
            const exported = await state(tab);
            assert.match(code, /^BUZZWORK-BACKUP-1:[A-Za-z0-9+/=]+:[0-9a-f]{8}$/);
            assert.ok(await tab.isVisible("#backup-download"), "the code can be kept as a file");
            await tab.tap("#backup-copy");
            await tab.waitForFunction(() => /^Copied/.test(document.getElementById("backup-hint").textContent));
            assert.equal(await tab.evaluate(() => navigator.clipboard.readText()), code);
            await tab.tap("#backup-close");
            await tap("UI/BackupPanel/OkButton", tab);

            await tap("UI/SettingsPanel/ResetButton", tab);
            await tap("UI/SettingsPanel/ResetConfirm/ResetButton", tab);
            await tab.waitForFunction((bees) => {
                const s = window.buzzwork.state();
                return s && s.scene === "GamePlay" && s.levels.bees < bees;
            }, exported.levels.bees, { timeout: 30000 });
            await waitForGame(tab);

            await openMore();
            await tap("UI/SettingsPanel/BackupRow/ImportButton", tab);
            await tab.waitForSelector("#backup:not(.gone)");
            // A damaged paste is refused and asks nothing.
            await tab.fill("#backup-code", code.slice(0, code.length / 2));
            await tab.tap("#backup-import");
            await tab.waitForFunction(() => /damaged/.test(window.buzzwork.state().backup.message ?? ""));
            assert.equal((await state(tab)).backup.asking, false);
            await tap("UI/BackupPanel/OkButton", tab);
            await tap("UI/SettingsPanel/BackupRow/ImportButton", tab);
            await tab.waitForSelector("#backup:not(.gone)");
            await tab.fill("#backup-code", code);
            await tab.tap("#backup-import");
            await tab.waitForFunction(() => window.buzzwork.state().backup.asking);
            // The question says which progress the code brings back.
            assert.match((await state(tab)).backup.message, new RegExp(`level ${exported.exp.level} in Meadow and `));
            await tap("UI/BackupPanel/YesButton", tab);
            await tab.waitForFunction(() => window.buzzwork.state()?.backup.message === "Progress imported.");
            await waitForGame(tab);
            const imported = await state(tab);
            assert.deepEqual(imported.levels, exported.levels);
            assert.ok(moneyOf(imported) >= moneyOf(exported), "the money is back");
            // Committed: a reload finds it.
            await tab.reload();
            await waitForGame(tab);
            assert.deepEqual((await state(tab)).levels, exported.levels);
        }, { ...phone, permissions: ["clipboard-read", "clipboard-write"] });
    });
});

describe("the prize wheel on a phone", () => {
    it("spins after a watched ad and pays the claimed prize", async () => {
        await withContext(async (player) => {
            const tab = await player.newPage();
            await tab.goto(url);
            await waitForGame(tab);
            const wheelAd = "UI/MainUI/SpinWheelWatchAdButton", spin = "UI/MainUI/SpinWheelButton";
            await tab.waitForFunction((p) => window.buzzwork.state().buttons[p] === true, wheelAd, { timeout: 20000 });
            await tap(wheelAd, tab);
            await tab.waitForFunction(() => window.buzzwork.state().ads.showing === "rewarded", null, { timeout: 5000 });
            const close = "UI/AdScreen/CloseButton";
            await tab.waitForFunction((p) => window.buzzwork.state().buttons[p] === true, close, { timeout: 15000 });
            await tap(close, tab);
            // The ad turns the WHEEL button into SPIN.
            await tab.waitForFunction((p) => window.buzzwork.state().buttons[p] === true, spin, { timeout: 5000 });
            await tap(spin, tab);
            await tab.waitForFunction(() => window.buzzwork.state().wheel.shown, null, { timeout: 5000 });
            await tap("UI/WheelPanel/SpinButton", tab);
            await tab.waitForFunction(() => window.buzzwork.state().wheel.spinning, null, { timeout: 5000 });
            await tab.waitForFunction(() => window.buzzwork.state().wheel.prize !== null, null, { timeout: 15000 });
            const won = await state(tab);
            assert.equal(typeof won.wheel.slot, "number");
            assert.equal(won.buttons[spin], undefined, "the spin is used up");
            assert.ok(wheelAd in won.buttons, "the WHEEL button asks for the next ad");
            await tap("UI/WheelPrizePanel/ClaimButton", tab);
            await tab.waitForFunction(() => window.buzzwork.state().wheel.prize === null, null, { timeout: 5000 });
            const after = await state(tab);
            assert.equal(after.wheel.shown, false, "the claim closes the wheel");
            assert.equal(after.wheel.slot, won.wheel.slot);
            const moneySlots = [0, 3, 5], cashSlots = [1, 6];
            if (moneySlots.includes(won.wheel.slot)) assert.ok(moneyOf(after) > moneyOf(won), "a money prize pays");
            if (cashSlots.includes(won.wheel.slot)) assert.ok(BigInt(after.cash) > BigInt(won.cash), "a cash prize pays");
        });
    });
});

describe("a phone that asks for reduced motion", () => {
    it("shows no shine on a pressable button until the phone asks for motion again", async () => {
        await withContext(async (still) => {
            const tab = await still.newPage();
            await tab.goto(url);
            await waitForGame(tab);
            const shine = hiring + "/Shine";
            await tab.waitForFunction((p) => window.buzzwork.state().buttons[p] === true, hiring, { timeout: 20000 });
            // A second of play: the first sweep was due at once.
            const from = (await state(tab)).time;
            await tab.waitForFunction((t) => window.buzzwork.state().time > t + 1, from);
            assert.equal((await control(shine, tab)).active, false, "no shine sweeps");
            await tab.emulateMedia({ reducedMotion: "no-preference" });
            await tab.waitForFunction((p) => window.buzzwork.control(p).active, shine, { timeout: 10000 });
        }, { ...phone, reducedMotion: "reduce" });
    });
});

describe("a new player on a phone", () => {
    it("sees the tutorial once, and finds the settings' switches as left after a reload", async () => {
        await withContext(async (player) => {
            await player.addInitScript(fasterClock, 4);
            const tab = await player.newPage();
            await tab.goto(url);
            await waitForGame(tab, { tutorial: "keep" });
            const fresh = await state(tab);
            assert.deepEqual(fresh.tutorial, { shown: true, step: 0 });
            assert.ok(fresh.panels.includes("UI/TutorialPanel"));
            // The first step's text is typed once the loading panel has gone: some of it by now.
            await tab.waitForTimeout(1000);
            await tab.screenshot({ path: path.join(results, "tutorial-390x844.png") });
            await finishTutorial(tab);
            assert.equal((await state(tab)).tutorial.shown, false);

            await tap("UI/MainUI/SettingsButton", tab);
            await tab.waitForFunction(() => window.buzzwork.state().panels.includes("UI/SettingsPanel"));
            for (const name of ["ReducedMotionButton", "LargeTextButton"])
                await tap("UI/SettingsPanel/" + name, tab);
            await tab.waitForFunction(() => window.buzzwork.state().settings.largeText, null, { timeout: 5000 });
            const set = await state(tab);
            assert.equal(set.settings.reducedMotion, true);
            await tab.screenshot({ path: path.join(results, "settings-large-text-390x844.png") });

            await tab.reload();
            await waitForGame(tab, { tutorial: "keep" });
            const again = await state(tab);
            assert.equal(again.tutorial.shown, false, "the tutorial shows once");
            assert.equal(again.settings.reducedMotion, true);
            assert.equal(again.settings.largeText, true);
        });
    });
});

describe("a save store that cannot be read", () => {
    it("stops with a message and starts no game over the save", async () => {
        await withContext(async (blocked) => {
            await blocked.addInitScript(() => {
                IDBFactory.prototype.open = () => { throw new DOMException("blocked by the test", "UnknownError"); };
            });
            const tab = await blocked.newPage();
            await tab.goto(url);
            await tab.waitForSelector("#panel.failed", { timeout: 20000 });
            assert.match(await tab.textContent("#message"), /could not be read/);
            // Give a wrongly started game time to write its first preferences.
            await tab.waitForTimeout(500);
            assert.equal(await tab.evaluate(() => window.buzzwork.state()), null);
            assert.equal(await tab.evaluate(() => localStorage.length), 0);
        });
    });
});

// The page's save store as the file system keeps it: IndexedDB "/data", one entry per file.
async function writeStorage(tab, fixture) {
    await tab.evaluate(async ({ localStorage: local, indexedDB: store }) => {
        for (const [key, value] of Object.entries(local)) localStorage.setItem(key, value);
        const db = await new Promise((resolve, reject) => {
            const request = indexedDB.open(store.name, store.version);
            request.onupgradeneeded = () => {
                request.result.createObjectStore(store.store).createIndex("timestamp", "timestamp", { unique: false });
            };
            request.onsuccess = () => resolve(request.result);
            request.onerror = () => reject(request.error);
        });
        await new Promise((resolve, reject) => {
            const transaction = db.transaction([store.store], "readwrite");
            for (const entry of store.entries) {
                const value = { timestamp: new Date(entry.timestamp), mode: entry.mode };
                if (entry.contents !== undefined) value.contents = new TextEncoder().encode(entry.contents);
                transaction.objectStore(store.store).put(value, entry.key);
            }
            transaction.oncomplete = resolve;
            transaction.onerror = () => reject(transaction.error);
        });
        db.close();
    }, fixture);
}

const storedFiles = (tab) => tab.evaluate(async () => {
    const db = await new Promise((resolve, reject) => {
        const request = indexedDB.open("/data", 21);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });
    const files = await new Promise((resolve, reject) => {
        const found = {};
        const cursor = db.transaction(["FILE_DATA"], "readonly").objectStore("FILE_DATA").openCursor();
        cursor.onsuccess = () => {
            const at = cursor.result;
            if (!at) return resolve(found);
            if (at.value.contents) found[at.key] = new TextDecoder().decode(at.value.contents);
            at.continue();
        };
        cursor.onerror = () => reject(cursor.error);
    });
    db.close();
    return files;
});

// The upgrades by their price and level in the state, and their buttons.
const upgrades = [
    { price: "speed", level: "speed", button: speed },
    { price: "earning", level: "earning", button: "UI/MainUI/UpgradePanel/Earning/BuyButton" },
    { price: "hiring", level: "bees", button: hiring },
    { price: "plant", level: "plants", button: "UI/MainUI/UpgradePanel/Plant/BuyButton" },
    { price: "flower", level: "flowers", button: "UI/MainUI/UpgradePanel/Flower/BuyButton" },
];

// Plays `seconds` of game time, tapping the cheapest affordable upgrade whenever one is;
// the number of purchases made.
async function playBuying(tab, seconds) {
    let bought = 0;
    const end = (await state(tab)).time + seconds;
    for (;;) {
        const s = await state(tab);
        if (s.time >= end) break;
        const ready = upgrades.filter((u) => s.buttons[u.button] === true && BigInt(s.prices[u.price]) <= moneyOf(s));
        if (ready.length > 0) {
            const cheapest = ready.reduce((a, b) => (BigInt(s.prices[a.price]) <= BigInt(s.prices[b.price]) ? a : b));
            await tap(cheapest.button, tab);
            await tab.waitForFunction(({ level, was }) => window.buzzwork.state().levels[level] !== was,
                { level: cheapest.level, was: s.levels[cheapest.level] });
            ++bought;
        }
        await tab.waitForTimeout(250);
    }
    return bought;
}

describe("a player of the earlier build", () => {
    const fixture = JSON.parse(readFileSync(path.join(here, "fixtures/earlier-build-storage.json"), "utf8"));
    let player, tab;

    before(async () => {
        player = await browser.newContext(phone);
        // Fourteen starts follow.
        await player.addInitScript(fasterClock, 4);
        tab = await player.newPage();
        // Any page of the site reaches its storage; this one starts no game.
        await tab.goto(url + "manifest.webmanifest");
        await writeStorage(tab, fixture);
    });

    after(() => player?.close());

    it("keeps the progress, and the preferences move out of local storage once", async () => {
        await tab.goto(url);
        await waitForStart(tab);
        const adopted = await state(tab);
        assert.deepEqual(adopted.levels, fixture.state.levels);
        assert.ok(moneyOf(adopted) >= BigInt(fixture.state.money), `money went from ${fixture.state.money} to ${adopted.money}`);
        await tab.waitForFunction(() => localStorage.getItem("buzzwork/preferences.json") === null, null, { timeout: 10000 });
        const files = await storedFiles(tab);
        assert.ok(files["/data/preferences.json"], "the preferences are not in the save store");
        assert.ok(files["/data/SavedGame.json"], "the save is gone from the save store");

        await tab.reload();
        await waitForStart(tab);
        assert.deepEqual((await state(tab)).levels, adopted.levels);
        assert.equal(await tab.evaluate(() => localStorage.getItem("buzzwork/preferences.json")), null);
    });

    // One purchase, then `end` ends the tab at once; the next start shows the purchase
    // with its cost or neither. True when the purchase stayed.
    async function buyAndEnd(round, end) {
        await waitForGame(tab);
        const before = await state(tab);
        // The dearest affordable upgrade: its price dwarfs what the bees earn meanwhile.
        const ready = upgrades.filter((u) => before.buttons[u.button] === true &&
            BigInt(before.prices[u.price]) <= moneyOf(before));
        assert.ok(ready.length > 0, "nothing to buy in round " + round);
        const dearer = (a, b) => (BigInt(before.prices[a.price]) >= BigInt(before.prices[b.price]) ? a : b);
        const bought = ready.reduce(dearer);
        const price = BigInt(before.prices[bought.price]);
        await tap(bought.button, tab);
        await tab.waitForFunction(({ level, was }) => window.buzzwork.state().levels[level] !== was,
            { level: bought.level, was: before.levels[bought.level] });
        const paid = await state(tab);
        await end();
        await waitForStart(tab);
        const after = await state(tab);
        const what = `round ${round}, ${bought.price} for ${price}: ${before.money} -> ${paid.money} -> ${after.money}`;
        if (after.levels[bought.level] === paid.levels[bought.level]) {
            assert.ok(moneyOf(after) < moneyOf(paid) + price / 2n, "the purchase stayed and its cost came back: " + what);
            return true;
        }
        assert.equal(after.levels[bought.level], before.levels[bought.level], what);
        assert.ok(moneyOf(after) > moneyOf(paid) + price / 2n, "the purchase went and its cost too: " + what);
        return false;
    }

    it("keeps a purchase with its cost over a reload at once, ten times", async () => {
        for (let round = 0; round < 10; ++round) {
            // A reload hides the page first, which keeps the folder at once.
            assert.ok(await buyAndEnd(round, () => tab.reload()), "round " + round + ": the purchase went");
        }
    });

    it("keeps a purchase with its cost or neither when the tab is killed at once", async () => {
        let kept = 0;
        for (let round = 0; round < 3; ++round) {
            const killed = tab;
            const crash = async () => {
                // A renderer that crashes runs no page-hide handler: only the store's commits count.
                const cdp = await player.newCDPSession(killed);
                const crashed = new Promise((resolve) => killed.once("crash", resolve));
                cdp.send("Page.crash").catch(() => {});
                await crashed;
                await killed.close();
                tab = await player.newPage();
                await tab.goto(url);
            };
            if (await buyAndEnd(round, crash)) ++kept;
        }
        console.log("# %d of 3 purchases reached the store before the tab was killed", kept);
    });

    it("plays in one tab only: a second one says so and plays nothing", async () => {
        const second = await player.newPage();
        try {
            await second.goto(url);
            await second.waitForSelector("#panel.failed", { timeout: 20000 });
            assert.match(await second.textContent("#message"), /open in another tab/);
            assert.equal(await second.evaluate(() => window.buzzwork.state()), null);
            // The first tab, in front again (a tab behind gets no frames), plays on.
            await tab.bringToFront();
            const before = await state(tab);
            await tab.waitForFunction((money) => window.buzzwork.state().money !== money, before.money, { timeout: 20000 });
        } finally {
            await second.close();
        }
    });
});

describe("a browser without the lock API", () => {
    it("still plays in one tab only", async () => {
        await withContext(async (old) => {
            await old.addInitScript(() => {
                Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined });
            });
            const first = await old.newPage();
            await first.goto(url);
            await waitForStart(first);
            const second = await old.newPage();
            await second.goto(url);
            await second.waitForSelector("#panel.failed", { timeout: 20000 });
            assert.match(await second.textContent("#message"), /open in another tab/);
            assert.equal(await second.evaluate(() => window.buzzwork.state()), null);
        });
    });
});

describe("a browser store that refuses the commits", () => {
    it("shows that progress can't be saved until a commit gets through, and loses nothing", async () => {
        await withContext(async (full) => {
            await full.addInitScript(fasterClock, 4);
            // The store refuses every write while the page says so, like a full disk.
            await full.addInitScript(() => {
                const put = IDBObjectStore.prototype.put;
                IDBObjectStore.prototype.put = function (...args) {
                    if (window.buzzRefuse) throw new DOMException("the test's store is full", "QuotaExceededError");
                    return put.apply(this, args);
                };
            });
            const tab = await full.newPage();
            await tab.goto(url);
            await waitForGame(tab);
            await tab.evaluate(() => { window.buzzRefuse = true; });
            await tab.waitForFunction(() => /^Progress can't be saved: /.test(window.buzzwork.state().saveNotice || ""),
                null, { timeout: 20000 });
            const refused = await state(tab);
            await tab.evaluate(() => { window.buzzRefuse = false; });
            await tab.waitForFunction(() => window.buzzwork.state().saveNotice === undefined, null, { timeout: 20000 });
            const stored = await storedFiles(tab);
            assert.ok(stored["/data/SavedGame.json"], "no save in the store after the retry");
            assert.ok(moneyOf(await state(tab)) >= moneyOf(refused));
        });
    });
});

describe("the hand on a phone", () => {
    const fixture = JSON.parse(readFileSync(path.join(here, "fixtures/earlier-build-storage.json"), "utf8"));
    let hand, tab, cdp;
    // Fingers through the browser's own touch events; each point is [x, y] in CSS pixels.
    const fingers = (type, points) => cdp.send("Input.dispatchTouchEvent",
        { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
    // Fingers down at `from`, moved to `to` in `steps` with a pause after each event, lifted.
    async function move(from, to, steps = 6, pause = 40) {
        await fingers("touchStart", from);
        await tab.waitForTimeout(pause);
        for (let step = 1; step <= steps; ++step) {
            await fingers("touchMove", from.map(([x, y], i) =>
                [x + (to[i][0] - x) * step / steps, y + (to[i][1] - y) * step / steps]));
            await tab.waitForTimeout(pause);
        }
        await fingers("touchEnd", []);
        await tab.waitForTimeout(pause);
    }
    const centreOf = async (p) => {
        const c = await control(p, tab);
        return [c.css.x + c.css.width / 2, c.css.y + c.css.height / 2];
    };

    before(async () => {
        hand = await browser.newContext(phone);
        tab = await hand.newPage();
        await tab.goto(url + "manifest.webmanifest");
        // A player who has unlocked the second apiary.
        const preferences = JSON.parse(fixture.localStorage["buzzwork/preferences.json"]);
        preferences.UnlockMode1 = 1;
        await writeStorage(tab, { ...fixture, localStorage: { "buzzwork/preferences.json": JSON.stringify(preferences) } });
        await tab.goto(url);
        await waitForGame(tab);
        cdp = await hand.newCDPSession(tab);
    });

    after(() => hand?.close());

    it("zooms by a pinch, pans a zoomed view by a drag and hurries the bees by quick taps", async () => {
        const middle = [195, 380];
        assert.equal((await state(tab)).camera.zoom, 1);
        await move([[middle[0] - 50, middle[1]], [middle[0] + 50, middle[1]]],
            [[middle[0] - 120, middle[1]], [middle[0] + 120, middle[1]]]);
        const zoomed = await state(tab);
        assert.ok(zoomed.camera.zoom > 1.5, "a pinch zoomed to " + zoomed.camera.zoom);
        await move([middle], [[middle[0] - 80, middle[1]]]);
        const panned = await state(tab);
        assert.ok(Math.abs(panned.camera.x - zoomed.camera.x) > 0.01, `a drag left the camera at ${panned.camera.x}`);

        await tab.touchscreen.tap(...middle);
        await tab.touchscreen.tap(...middle);
        await tab.waitForFunction(() => window.buzzwork.state().tapTap, null, { timeout: 1000, polling: "raf" });
    });

    it("swipes to an unlocked apiary in the band above the buy buttons, and back", async () => {
        const [, y] = await centreOf("UI/MainUI/UpgradePanel/Hiring/Title");
        // A flick is over within half a second of play, however busy the machine.
        const reach = (mode) => tab.waitForFunction((mode) => window.buzzwork.state().mode === mode, mode,
            { timeout: 10000 }).catch(async (e) => {
            const s = await state(tab);
            throw new Error(`${e.message}: mode ${s.mode}, locked swipes ${s.lockedSwipes}, panels ${s.panels}`);
        });
        await move([[60, y]], [[260, y]], 1, 20);
        await reach(1);
        // The apiary being left loads the next one through the loading scene.
        await tab.waitForFunction(() => window.buzzwork.state().scene !== "GamePlay", null, { timeout: 10000 });
        await waitForGame(tab);
        await move([[260, y]], [[60, y]], 1, 20);
        await reach(0);
    });
});

describe("the mouse on a desktop browser", () => {
    let desk, tab;
    const centreOf = async (p) => {
        const c = await control(p, tab);
        return [c.css.x + c.css.width / 2, c.css.y + c.css.height / 2];
    };

    before(async () => {
        desk = await browser.newContext({ viewport: { width: 1280, height: 720 } });
        // A player who has read the tutorial: its panel would take the wheel, the drag and the click.
        await desk.addInitScript(() => {
            if (!localStorage.getItem("buzzwork/preferences.json"))
                localStorage.setItem("buzzwork/preferences.json", JSON.stringify({ FirstTimePutorialPlay: 1 }));
        });
        tab = await desk.newPage();
        await tab.goto(url);
        await waitForGame(tab, { tutorial: "keep" });
        assert.equal((await state(tab)).tutorial.shown, false);
    });

    after(() => desk?.close());

    it("zooms by the wheel, pans the zoomed view by a drag and presses a button by a click", async () => {
        const shot = path.join(results, "desktop-browser-1280x720.png");
        await tab.screenshot({ path: shot });
        assert.ok(statSync(shot).size > 20000, shot + " looks empty");
        // The apiary between the goal and the upgrade rows.
        const goal = await control("UI/MainUI/Goal", tab), rows = await control("UI/MainUI/UpgradePanel", tab);
        const middle = [goal.css.x + goal.css.width / 2, (goal.css.y + goal.css.height + rows.css.y) / 2];
        await tab.mouse.move(...middle);
        await tab.mouse.wheel(0, -300);
        await tab.waitForFunction(() => window.buzzwork.state().camera.zoom > 1.2, null, { timeout: 5000 });
        const zoomed = await state(tab);

        await tab.mouse.down();
        for (let step = 1; step <= 6; ++step) {
            await tab.mouse.move(middle[0] - 15 * step, middle[1]);
            await tab.waitForTimeout(40);
        }
        await tab.mouse.up();
        await tab.waitForTimeout(100);
        const panned = await state(tab);
        assert.ok(Math.abs(panned.camera.x - zoomed.camera.x) > 0.01, `a drag left the camera at ${panned.camera.x}`);
        assert.equal(panned.camera.zoom, zoomed.camera.zoom, "a drag zoomed");

        await tab.mouse.click(...await centreOf("UI/MainUI/ModesButton"));
        await tab.waitForFunction(() => window.buzzwork.state().panels.includes("UI/ModeSelectScreen"), null,
            { timeout: 5000 });
    });
});

describe("the living apiary", () => {
    it("lets a finger catch the extra bee as it flies by, which opens its offer", async () => {
        await withContext(async (fresh) => {
            await fresh.addInitScript(fasterClock, 2);
            page = await fresh.newPage();
            await page.goto(url);
            await waitForGame();
            // Out every 30 s of play; caught once it is well inside the screen.
            await page.waitForFunction(() => {
                const c = window.buzzwork.control("World/ExtraBee");
                return window.buzzwork.state().extraBee.flying && c && c.css &&
                    c.css.x > 60 && c.css.x + c.css.width < innerWidth - 60;
            }, null, { timeout: 30000, polling: 16 });
            await tap("World/ExtraBee");
            await page.waitForFunction(() => window.buzzwork.state().panels.includes("UI/ExtraBeePanel"));
            assert.equal((await state()).extraBee.flying, false, "a caught bee hides until its next flight");
        });
    });

    it("sends a level-up's coins flying to the money counter, and takes them out again", async () => {
        await withContext(async (fresh) => {
            await openLevelUp(fresh);
            const before = await state();
            await tap("UI/LevelUpPanel/CollectButton");
            await page.waitForFunction(() => window.buzzwork.state().coinPopUps.flying > 0, null, { polling: 16 });
            await page.waitForFunction(() => window.buzzwork.state().coinPopUps.out === 0, null, { timeout: 10000 });
            // Paid once; the bees may have delivered meanwhile.
            assert.ok(moneyOf(await state()) >= moneyOf(before) + 500n);
        });
    });
});

describe("the statistics", () => {
    it("shows in the panel the settings' More page opens what the state counts", async () => {
        await withContext(async (fresh) => {
            await fresh.addInitScript(fasterClock, 4);
            page = await fresh.newPage();
            await page.goto(url);
            await waitForGame();
            await page.waitForFunction((p) => window.buzzwork.control(p).interactable, hiring, { timeout: 30000, polling: 50 });
            await tap(hiring);
            await page.waitForFunction(() => window.buzzwork.state().stats.beesHired === 1, null, { timeout: 5000 });
            await page.waitForFunction(() => window.buzzwork.state().stats.dropsDelivered > 0, null, { timeout: 30000 });
            await tap("UI/MainUI/SettingsButton");
            await page.waitForFunction(() => window.buzzwork.state().panels.includes("UI/SettingsPanel"));
            await tap("UI/SettingsPanel/MoreButton");
            await page.waitForFunction(() => window.buzzwork.control("UI/SettingsPanel/StatisticsRow/StatisticsButton").active);
            await tap("UI/SettingsPanel/StatisticsRow/StatisticsButton");
            await page.waitForFunction(() => window.buzzwork.state().panels.includes("UI/StatisticsPanel"));
            await settle();
            // The rows and the state in one look, so no frame comes between them.
            const { stats, shown } = await page.evaluate(() => {
                const rows = ["TimePlayed", "DropsDelivered", "MoneyEarned", "BeesHired", "UpgradesBought",
                    "LevelsReached", "ApiariesCompleted", "AdsWatched", "BestPerMinute"];
                const shown = {};
                for (const row of rows) shown[row] = window.buzzwork.control(`UI/StatisticsPanel/List/${row}/Value`).text;
                return { stats: window.buzzwork.state().stats, shown };
            });
            assert.equal(shown.DropsDelivered, String(stats.dropsDelivered));
            assert.equal(shown.BeesHired, "1");
            assert.equal(shown.UpgradesBought, String(stats.upgradesBought));
            assert.equal(shown.LevelsReached, String(stats.levelsReached));
            assert.equal(shown.ApiariesCompleted, "0");
            assert.equal(shown.AdsWatched, String(stats.adsWatched));
            const seconds = stats.timePlayed;
            const time = seconds < 60 ? `${seconds} s` : `${Math.floor(seconds / 60)} min ${String(seconds % 60).padStart(2, "0")} s`;
            assert.equal(shown.TimePlayed, time);
            // Money in its short form: "12.5 K" for 12500, digits alone below a thousand.
            for (const [row, amount] of [["MoneyEarned", stats.moneyEarned], ["BestPerMinute", stats.bestPerMinute]]) {
                const value = Number(amount);
                const text = shown[row];
                if (value < 1000) assert.equal(text, amount, row);
                else {
                    const [number, suffix] = text.split(" ");
                    const scale = 1000 ** (["K", "M", "B", "T"].indexOf(suffix) + 1);
                    assert.ok(Number(number) * scale <= value && value < (Number(number) + 0.1) * scale,
                        `${row} shows ${text} for ${amount}`);
                }
            }
            await expectThumbSized("the statistics panel");
        });
    });
});
