/*
 * Creates the backup manager, two buttons in the given row that start an export or import, and the
 * modal panel in which the manager shows its message and answers. Control runs both ways: the
 * buttons call the manager through a shared reference, and the manager reaches the panel, text and
 * answer buttons through fields filled at the end.
 */
#include "scenes/BackupBuilder.h"

#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progression/BackupManager.h"
#include "scenes/InterfacePieces.h"

#include <utility>

namespace buzz {

using namespace InterfaceStyle;

void BuildBackup(World& world, SceneObject& canvas, SceneObject& row, std::vector<std::string> modeNames) {
    BackupManager& manager = world.Create("BackupManager").Add<BackupManager>();
    manager.ModeNames = std::move(modeNames);
    const Ref<BackupManager> backups(&manager);

    // Half the sum of width and gap sets the centres: (370 + 30) / 2 = 200, so the two buttons
    // stand 30 apart.
    constexpr glm::vec2 half{370.0f, 150.0f};
    constexpr float halfOffset = (half.x + 30.0f) * 0.5f;
    Action(row, "ExportButton", Box{.offset = {-halfOffset, 0.0f}, .size = half}, "EXPORT\nPROGRESS",
           BuyColor, Call(backups, &BackupManager::ExportProgress));
    Action(row, "ImportButton", Box{.offset = {halfOffset, 0.0f}, .size = half}, "IMPORT\nPROGRESS", AdColor,
           Call(backups, &BackupManager::ImportProgress));

    constexpr glm::vec2 window{860.0f, 760.0f};
    SceneObject& panel = Modal(canvas, "BackupPanel", "Backup", window);
    TextLabel& message = UiKit::Label(
        panel, "Message", Box{.offset = {0.0f, 40.0f}, .size = {760.0f, 400.0f}}, "", 40.0f, Colors::White);
    // Keeps the answers 50 above the window's lower edge: -380 + 65 + 50 = -265.
    constexpr glm::vec2 answer{300.0f, 130.0f};
    constexpr float answerY = -window.y * 0.5f + answer.y * 0.5f + 50.0f;
    Button& yes = Action(panel, "YesButton", Box{.offset = {-170.0f, answerY}, .size = answer}, "YES",
                         CloseColor, Call(backups, &BackupManager::Confirm));
    Button& no = Action(panel, "NoButton", Box{.offset = {170.0f, answerY}, .size = answer}, "NO", BuyColor,
                        Call(backups, &BackupManager::Close));
    // OK spans -150 to 150 and so overlaps YES (-320 to -20) and NO (20 to 320); it must not show
    // together with them.
    Button& ok = Action(panel, "OkButton", Box{.offset = {0.0f, answerY}, .size = answer}, "OK", BuyColor,
                        Call(backups, &BackupManager::Close));
    CloseButton(panel, Call(backups, &BackupManager::Close), window);
    // The answers show only while a code waits for them.
    yes.Object().SetActive(false);
    no.Object().SetActive(false);

    manager.Panel = &panel;
    manager.MessageText = &message;
    manager.YesButton = &yes.Object();
    manager.NoButton = &no.Object();
    manager.OkButton = &ok.Object();
}

} // namespace buzz
