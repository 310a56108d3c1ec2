/*
 * Reads, appends to and atomically replaces text files through POSIX calls, returning faults as
 * Failures. A replacing write depends on its order: create the folder, write and sync a temporary,
 * keep the current file as the backup, rename the temporary over the file, then sync the folder.
 * The file's name leads to the old text until the rename and to the new text after it, never to a
 * half-written one. Reads check their size limit before they start and again as data arrives.
 */
#include "platform/storage/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/storage/safe_name.h"

namespace engine {
namespace {

using std::filesystem::path;

// errno is taken at the call, before anything in here can change it.
Failure FailureOf(std::string_view action, const path& file, int error = errno) {
  return Failure{"Could not " + std::string(action) + " " + file.string() + ": " +
                 std::strerror(error)};
}

// Closes the descriptor it owns when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  // Two owners would close the same number twice, and by the second time it could belong to
  // another file.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (valid()) ::close(descriptor_);
  }

  // A failed open gives -1 and Close leaves -1 behind, so in both cases the destructor has nothing
  // to close.
  bool valid() const { return descriptor_ >= 0; }
  int get() const { return descriptor_; }
  // Closing can report a late write error, so writers close explicitly and check.
  int Close() { return ::close(std::exchange(descriptor_, -1)); }

 private:
  int descriptor_;
};

Result<> WriteAll(int descriptor, std::string_view text, const path& file) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    // A signal arrived before anything was written, so the same text is tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return FailureOf("write", file);
    // A write may take less than it was given: if 6 of 10 bytes go out, the next pass sends the
    // remaining 4.
    text.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

Result<> WriteAndSync(const path& file, std::string_view text) {
  // Truncating drops whatever an interrupted write left under this name.
  FileDescriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!out.valid()) return FailureOf("create", file);
  if (Result<> written = WriteAll(out.get(), text, file); !written) return written;
  // The text has to reach the disk before the caller renames the file into place; otherwise a
  // crash could leave the final name on an empty or partial file.
  if (::fsync(out.get()) != 0) return FailureOf("sync", file);
  if (out.Close() != 0) return FailureOf("close", file);
  return {};
}

// A second link where the file system has them (cheap, and the file keeps its name all along),
// a copy where it has not.
Result<> KeepBackup(const path& file) {
  const path backup = BackupPathOf(file);
  // Neither link nor copy_file, as called here, replaces an existing file, so the previous backup
  // goes first. Having none is fine.
  if (::unlink(backup.c_str()) != 0 && errno != ENOENT) return FailureOf("remove", backup);
  // Both names now lead to the same data. The rename that follows moves only the main name to the
  // new file, so the backup keeps the old text.
  if (::link(file.c_str(), backup.c_str()) == 0) return {};
  std::error_code error;
  if (std::filesystem::copy_file(file, backup, error)) return {};
  return Failure{"Could not keep " + file.string() + " as " + backup.string() + ": " +
                 error.message()};
}

Result<> SyncFolder(const path& folder) {
  // A rename is a change to the folder, so it is sure to survive a power cut only once the folder
  // itself is synced.
  FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!directory.valid()) return FailureOf("open folder", folder);
  // Some file systems cannot sync a folder; the rename is then as durable as they allow.
  if (::fsync(directory.get()) != 0 && errno != EINVAL) return FailureOf("sync folder", folder);
  return {};
}

path FolderOf(const path& file) {
  // A bare name such as "a.txt" has an empty parent path, which can be neither created nor opened,
  // so "." stands in for it.
  return file.has_parent_path() ? file.parent_path() : path(".");
}

Result<> CreateFolderOf(const path& file) {
  const path folder = FolderOf(file);
  std::error_code error;
  // A folder that already exists sets no error, so this can run before every write.
  std::filesystem::create_directories(folder, error);
  if (error) return Failure{"Could not create folder " + folder.string() + ": " + error.message()};
  return {};
}

}  // namespace

path BackupPathOf(const path& file) {
  // Added to the full name, keeping the extension: "prefs.json" becomes "prefs.json.bak".
  return path(file) += ".bak";
}

path TemporaryPathOf(const path& file) {
  return path(file) += ".tmp";
}

Failure TooLarge(const path& file, std::size_t limit) {
  return Failure{"Could not read " + file.string() + ": it is larger than " +
                 std::to_string(limit) + " bytes"};
}

Result<std::string> ReadTextFile(const path& file, std::size_t limit) {
  // Non-blocking, so that opening a FIFO returns at once and is refused below.
  FileDescriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!in.valid()) return FailureOf("open", file);
  struct stat status {};
  // Examines the open descriptor and not the path, so the checks hold for the very file that is
  // read, even if the name is given to another file meanwhile.
  if (::fstat(in.get(), &status) != 0) return FailureOf("examine", file);
  if (!S_ISREG(status.st_mode)) {
    return Failure{"Could not read " + file.string() + ": it is not a regular file"};
  }
  // Checked before memory is reserved for the text. The limit itself is allowed: with a limit of
  // 100, a file of 100 bytes passes and one of 101 is refused.
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return TooLarge(file, limit);
  std::string text;
  text.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[16 * 1024];
  for (;;) {
    const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FailureOf("read", file);
    // The end of the file ends the loop, not the size seen above, so a file that shrank simply
    // gives a shorter text.
    if (got == 0) return text;
    // The file may grow while it is read.
    if (text.size() + static_cast<std::size_t>(got) > limit) return TooLarge(file, limit);
    text.append(buffer, static_cast<size_t>(got));
  }
}

Result<std::string> ReadTextFileInside(const path& folder, std::string_view name,
                                       std::size_t limit) {
  Result<path> file = ResolveInside(folder, name);
  if (!file) return file.failure();
  return ReadTextFile(file.value(), limit);
}

Result<> WriteTextFileAtomically(const path& file, std::string_view text) {
  if (Result<> created = CreateFolderOf(file); !created) return created;

  std::error_code error;
  const path temporary = TemporaryPathOf(file);
  Result<> outcome = WriteAndSync(temporary, text);
  // A first write has no old version to keep. Each step runs only if the one before it worked, so
  // a failed backup also stops the rename and leaves the current file in place.
  if (outcome && std::filesystem::exists(file, error)) outcome = KeepBackup(file);
  if (outcome && ::rename(temporary.c_str(), file.c_str()) != 0) {
    outcome = FailureOf("replace", file);
  }
  if (!outcome) {
    ::unlink(temporary.c_str());
    return outcome;
  }
  // The new text is already in place here, so a failure from this step means it may not survive a
  // crash, not that the old text is back.
  return SyncFolder(FolderOf(file));
}

Result<> AppendLineToFile(const path& file, std::string_view line) {
  // One call adds one line; a break inside it would split the record in two for whoever reads the
  // file by lines.
  if (line.find('\n') != std::string_view::npos) {
    return Failure{"Could not append to " + file.string() + ": the line holds a line break"};
  }
  if (Result<> created = CreateFolderOf(file); !created) return created;
  // With O_APPEND each write goes to the end of the file as it is at that moment, so existing
  // lines are not overwritten.
  FileDescriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (!out.valid()) return FailureOf("open", file);
  std::string record(line);
  // Joined to the line first, so that text and line break normally go out in a single write.
  record += '\n';
  if (Result<> written = WriteAll(out.get(), record, file); !written) return written;
  if (out.Close() != 0) return FailureOf("close", file);
  return {};
}

}  // namespace engine
