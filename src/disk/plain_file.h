#pragma once
// Opening a file of the program: only a plain (regular) file is ever read or
// written. A pipe, socket or device may wait for ever in open or read, or
// never end, and a folder is no file, so each is refused before it is
// opened; and since a name may be swapped for a pipe between that look and
// the open, the open itself never waits and what it opened is looked at
// again.
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/save_copy_mark.h"
#include "disk/line_files.h"

namespace disk {

/// Whether two statuses are of one file.
inline bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

/// The error value of a failed system call's errno.
FileError from_errno(int err);

/// A plain file opened with `flags` (O_RDONLY or O_RDWR, never O_CREAT;
/// close-on-exec added) and its status, or -1 with the reason: FileNotFound
/// when there is none, IsFolder for a folder, AccessDenied for anything else
/// that is no plain file. A symbolic link is followed and its target judged.
int open_plain_file(const std::string& disk_path, int flags, FileError& error, struct stat& status);

/// Hands every byte of the open file `fd`, from its start, to `take` a piece
/// at a time with the offset of the piece; how many bytes there were, or
/// nullopt when a read fails or `take` returns false.
std::optional<off_t> read_pieces(int fd, const std::function<bool(std::string_view piece, off_t at)>& take);

/// Writes every byte of `bytes` into the open file `fd` from offset `at`;
/// false when a write fails.
bool write_at(int fd, std::string_view bytes, off_t at);

/// Copies every byte of the open file `from` over the start of `to`, adding
/// them to `sum` when one is given; how many, or nullopt when a read or a
/// write fails.
std::optional<off_t> copy_file_bytes(int from, int to, core::Byte_Sum* sum = nullptr);

/// The folder `folder`, a full path, opened by walking it from "/" one name
/// at a time without following a symbolic link, so that nothing is reached
/// through one; for reading where the process may read it, else only to
/// reach what is in it. -1 with errno (ELOOP or ENOTDIR at a link or a name
/// that is no folder, EACCES where the process may not pass, EINVAL for a
/// path that is not plain: relative, or with "." or "..").
int open_folder_without_links(const std::string& folder);

/// Syncs the open folder `folder`, or, where the process could not open it
/// for reading or its sync failed, the whole file system of `fd_in_it`, so
/// that a name just made or removed in it outlives a crash of the system.
FileError sync_open_folder(int folder, int fd_in_it);

/// The longest time a save waits for another program's save of the same
/// file to finish before it gives up.
inline constexpr int Longest_Save_Wait_Ms = 5000;

/// Whether a lock failed with `err` because the file system keeps no locks.
bool no_locks_here(int err);

/// Waits one short step for a lock that another program holds, counting the
/// time in `waited_ms`; false, without waiting, once Longest_Save_Wait_Ms has
/// passed.
bool wait_a_step(int& waited_ms);

/// Takes the save lock of the open file `fd` (open for writing): a lock on
/// the whole file that belongs to this opening of it and that the system lets
/// go whatever ends the program. Another program's save of the file holds it
/// while it writes, and is waited for, at most Longest_Save_Wait_Ms; then the
/// save gives up with Other. A file system that keeps no locks saves without.
FileError lock_for_save(int fd);

/// Holds the open file `fd` (open for reading) against saves for as long as
/// it is open: a lock shared with other readers that a save's lock waits
/// for. False, holding nothing, when another program's save holds the file's
/// save lock now or the lock cannot be taken. A file system that keeps no
/// locks holds nothing and says true.
bool hold_against_saves(int fd);

/// Holds the open file `fd` (open for reading) against saves for as long as
/// it is open, as hold_against_saves does, but waits as a save waits for
/// another program's save of the file that holds it now (at most
/// Longest_Save_Wait_Ms): None once held, or where the file system keeps no
/// locks; BeingSaved when that save held it all that time; Other when the
/// lock cannot be taken.
FileError hold_for_reading(int fd);

/// Syncs the folder `folder` ("" for the current one), so that a name just
/// made or removed in it outlives a crash of the system; `fd_in_it` is a
/// file of that folder, whose file system is synced whole when the folder
/// cannot be opened or synced.
FileError sync_folder(const std::string& folder, int fd_in_it);

}  // namespace disk
