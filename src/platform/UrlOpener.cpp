/*
 * Checks an address before passing it on: Open runs IsWebAddress and calls the subclass's Launch
 * only for one that passes. A refused address is logged in printable form and never reaches
 * Launch.
 */
#include "platform/UrlOpener.h"

#include "platform/Log.h"

namespace buzz {

namespace {
// The prefix must be in lower case, as only the text's letters are folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

/// The address as a log line can hold it: control characters written as \xNN, so a
/// refused address cannot start a line of its own or move the terminal's cursor.
std::string Printable(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string shown;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            // A line feed, 0x0a, comes out as \x0a.
            shown += "\\x";
            shown += Hex[byte >> 4];
            shown += Hex[byte & 0xf];
        } else {
            shown += c;
        }
    }
    return shown;
}
} // namespace

bool UrlOpener::IsWebAddress(std::string_view url) {
    for (char c : url) {
        // Made unsigned so that bytes from 0x80 up are not taken for negative values below the
        // blank.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    return !host.empty() && host.front() != '@' && host.front() != ':';
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open \"" + Printable(url) + "\": not an http or https address");
        return false;
    }
    return Launch(std::string(url));
}

bool RecordingUrlOpener::Launch(const std::string& url) {
    opened_.push_back(url);
    return true;
}

} // namespace buzz
