#pragma once
// What a file is besides its bytes: owner, group, mode, extended attributes
// and the flags that say how it is kept (chattr). The access-control list is
// the extended attribute "system.posix_acl_access", so copying the
// attributes copies it.
#include <sys/types.h>

#include <map>
#include <optional>
#include <string>

namespace disk {

/// Every extended attribute of an open file, name to value; empty where the
/// file system keeps none. nullopt when they cannot be read.
std::optional<std::map<std::string, std::string>> extended_attributes(int fd);

/// The value of the extended attribute `name` of an open file; nullopt when
/// it has none or it cannot be read.
std::optional<std::string> extended_attribute(int fd, const char* name);

/// The names of the extended attributes by which the program marks a file
/// (its copies and their word) begin so.
inline constexpr const char* Program_Attributes = "user.quandor.";

/// Makes the file `to` what the file `from` is: its owner, group, extended
/// attributes (no more, no fewer; the program's own are not given), mode
/// and, as far as the file system and the process let it, its flags. False
/// when the process may not give `to` all of the rest, or when `to` is not
/// exactly that afterwards.
bool give_what_it_is(int from, int to);

/// Gives the file `fd`, which the process owns, an access-control list by
/// which its owner may read and write it, `reader` may read it and nobody
/// else may do anything; false where the file system keeps no such list.
bool only_owner_and_reader(int fd, uid_t reader);

}  // namespace disk
