/*
 * Stores and fetches whole files by name, in a real directory or in a map, while the base class
 * builds its default steps from the plain operations. The disk folder tests a name before using it
 * to touch a file. Its Write does everything at once through a temporary file and a rename;
 * WriteSynced, Rename and SyncFolder offer the same work as separate steps, called in that order
 * when several files must change together. Listeners hear of a change only after it has succeeded.
 */
#include "platform/DataFolder.h"

#include "platform/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace buzz {

namespace {

// Names are plain file names, so no stored or scripted name can reach outside the folder.
bool IsPlainName(std::string_view name) {
    // Two dots are refused anywhere, so "a..b" fails as well as "..".
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    // The explicit length 3 keeps the zero byte in the set; without it the view would end before
    // that byte, and a name holding one would be cut short at the system call.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// The logging form of the test; Exists, WriteSynced and Rename use the silent one, the last two
// handing the reason to their caller instead.
bool CheckName(std::string_view name) {
    if (IsPlainName(name)) return true;
    Log::Warning("Data folder: refused the file name \"" + std::string(name) + "\" (not a plain file name)");
    return false;
}

std::string TempNameOf(std::string_view name) {
    return "." + std::string(name) + ".tmp";
}

// One write call may take only part of the bytes, so the view shrinks by what was taken until it
// is empty. Empty content succeeds without a call.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            // A signal interrupted the call before it wrote anything, so the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

FileRead Unreadable(std::string reason) {
    return {FileRead::Status::Unreadable, {}, std::move(reason)};
}

// Call it straight after the failing step, since a later system call may overwrite errno. It
// returns false so that callers can return its result directly.
bool Failed(std::string& reason) {
    reason = std::strerror(errno);
    return false;
}

} // namespace

// A subclass whose Read is built on Fetch, as the disk folder's is, must override this, or the two
// would call each other without end.
FileRead DataFolder::Fetch(std::string_view name) const {
    if (!Exists(name)) return {};
    std::optional<std::string> content = Read(name);
    if (!content) return Unreadable("it could not be read");
    return {FileRead::Status::Read, std::move(*content), {}};
}

bool DataFolder::WriteSynced(std::string_view name, std::string_view content, std::string& reason) {
    if (Write(name, content)) return true;
    reason = "it could not be written";
    return false;
}

// Copies and then removes, so a failed removal returns false with the content under both names. A
// missing source gets the wording the system uses for it, which keeps messages alike across
// folders.
bool DataFolder::Rename(std::string_view from, std::string_view to, std::string& reason) {
    FileRead moved = Fetch(from);
    if (!moved.Ok()) {
        reason = moved.status == FileRead::Status::Missing ? "No such file or directory" : moved.reason;
        return false;
    }
    if (Write(to, moved.content) && Remove(from)) return true;
    reason = "it could not be moved";
    return false;
}

bool DataFolder::SyncFolder(std::string&) {
    return true;
}

// A failure here is only logged; the object still exists, and its later reads and writes report
// their own errors.
DiskDataFolder::DiskDataFolder(std::filesystem::path root) : root_(std::move(root)) {
    std::error_code error;
    std::filesystem::create_directories(root_, error);
    if (error) Log::Warning("Data folder: could not create " + root_.string() + ": " + error.message());
}

// The error code overload keeps a failed lookup from throwing; it simply counts as not existing.
bool DiskDataFolder::Exists(std::string_view name) const {
    if (!IsPlainName(name)) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(root_ / std::string(name), error);
}

std::optional<std::string> DiskDataFolder::Read(std::string_view name) const {
    FileRead read = Fetch(name);
    if (!read.Ok()) return std::nullopt;
    return std::move(read.content);
}

FileRead DiskDataFolder::Fetch(std::string_view name) const {
    if (!CheckName(name)) return Unreadable("not a plain file name");
    const std::filesystem::path path = root_ / std::string(name);
    // Without blocking: a pipe or a device put where a file belongs must not hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Only a name that is not there counts as missing. Other failures, such as denied
        // permission, stay distinct, so a caller doesn't take an existing file for an absent one.
        if (errno == ENOENT) return {};
        return Unreadable(std::strerror(errno));
    }
    FileRead read{FileRead::Status::Read, {}, {}};
    struct stat info {};
    // Asking the open descriptor rather than the path makes sure the file examined is the one read
    // below. The test is needed because a directory opens for reading without an error.
    if (::fstat(fd, &info) != 0) {
        read = Unreadable(std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        read = Unreadable(S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file");
    } else {
        char buffer[8192];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                // Replaces the whole result, so bytes gathered before the error are never passed
                // on as a shorter file.
                read = Unreadable(std::strerror(errno));
                break;
            }
            if (got == 0) break;
            read.content.append(buffer, static_cast<size_t>(got));
        }
    }
    ::close(fd);
    return read;
}

// Truncates the named file itself, so a failure can leave it empty or partial. No change is
// announced here; Rename announces the target once the content is moved there.
bool DiskDataFolder::WriteSynced(std::string_view name, std::string_view content, std::string& reason) {
    if (!IsPlainName(name)) {
        reason = "not a plain file name";
        return false;
    }
    const std::filesystem::path path = root_ / std::string(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failed(reason);
    const bool written = WriteAll(fd, content) && ::fdatasync(fd) == 0;
    // The reason is taken before close, which could set errno anew; a close error is recorded only
    // when writing and syncing went well, so the first failure is the one reported.
    if (!written) Failed(reason);
    const bool closed = ::close(fd) == 0;
    if (written && !closed) Failed(reason);
    return written && closed;
}

bool DiskDataFolder::Rename(std::string_view from, std::string_view to, std::string& reason) {
    if (!IsPlainName(from) || !IsPlainName(to)) {
        reason = "not a plain file name";
        return false;
    }
    const std::filesystem::path source = root_ / std::string(from);
    const std::filesystem::path target = root_ / std::string(to);
    // The system replaces an existing target in one step, so a reader sees the old file or the new
    // one.
    if (::rename(source.c_str(), target.c_str()) != 0) return Failed(reason);
    Changed(to);
    return true;
}

// Syncing a file covers its bytes but not necessarily its entry in the directory, so the directory
// is opened and synced by itself.
bool DiskDataFolder::SyncFolder(std::string& reason) {
    const int fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failed(reason);
    const bool synced = ::fsync(fd) == 0;
    if (!synced) Failed(reason);
    ::close(fd);
    return synced;
}

bool DiskDataFolder::Write(std::string_view name, std::string_view content) {
    if (!CheckName(name)) return false;
    const std::filesystem::path target = root_ / std::string(name);
    const std::filesystem::path temp = root_ / TempNameOf(name);
    // The temporary file lives in the same folder so the rename stays on one file system
    // and replaces the target in one step; a stale one from a killed write is truncated.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("Data folder: could not write " + target.string() + ": " + std::strerror(errno));
        return false;
    }
    // The bytes reach the disk before the rename, so even a power cut leaves the old or the
    // new file. The rename itself is not synced: losing it only brings back the old file,
    // and a folder sync on every money change would triple the cost of a save.
    const bool written = WriteAll(fd, content) && ::fdatasync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        Log::Warning("Data folder: could not write " + target.string() + ": " + std::strerror(savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    // Up to this point the target is untouched, so each earlier failure leaves the old file as it
    // was.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        Log::Warning("Data folder: could not replace " + target.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    Changed(name);
    return true;
}

bool DiskDataFolder::Remove(std::string_view name) {
    if (!CheckName(name)) return false;
    std::error_code error;
    const bool removed = std::filesystem::remove(root_ / std::string(name), error);
    if (error) {
        Log::Warning("Data folder: could not remove " + PathOf(name) + ": " + error.message());
        return false;
    }
    // Removing an absent file is no error: it returns false with no warning and no change
    // announced.
    if (removed) Changed(name);
    return removed;
}

std::string DiskDataFolder::PathOf(std::string_view name) const {
    return (root_ / std::string(name)).string();
}

// Needs no name test, because Write lets no refused name into the map.
bool MemoryDataFolder::Exists(std::string_view name) const {
    return files_.find(name) != files_.end();
}

std::optional<std::string> MemoryDataFolder::Read(std::string_view name) const {
    if (!CheckName(name)) return std::nullopt;
    const auto found = files_.find(name);
    if (found == files_.end()) return std::nullopt;
    return found->second;
}

bool MemoryDataFolder::Write(std::string_view name, std::string_view content) {
    if (!CheckName(name)) return false;
    // In place when the file is there: saving the same file again allocates nothing.
    const auto found = files_.find(name);
    if (found != files_.end())
        found->second.assign(content);
    else
        files_.emplace(std::string(name), std::string(content));
    Changed(name);
    return true;
}

bool MemoryDataFolder::Remove(std::string_view name) {
    if (!CheckName(name)) return false;
    const auto found = files_.find(name);
    if (found == files_.end()) return false;
    files_.erase(found);
    Changed(name);
    return true;
}

std::string MemoryDataFolder::PathOf(std::string_view name) const {
    return "memory:" + std::string(name);
}

} // namespace buzz
