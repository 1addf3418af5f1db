#pragma once
// How a started program that ended is judged: shells end with 126 for a
// command they cannot run and 127 for one they cannot find ("#!/usr/bin/env
// missing-interp" ends so, through env), and the launchers of the word
// processor, spreadsheet and calculator end so when nothing can open their
// file. Such a program could not be started; what it wrote on its standard
// error says why.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core {

inline constexpr int Cannot_Run_Status = 126;
inline constexpr int Not_Found_Status = 127;

/// How much of the end of what a program wrote on its standard error is kept
/// to tell why it could not run: its last lines say it.
inline constexpr std::size_t Reason_Bytes_Kept = 4096;

/// Why an ended program could not run, as a message shows it in the code
/// page: the last lines it wrote (a few, each cut to a readable length,
/// blank ones left out, a TAB as a blank, no other control character), or
/// "exit status N" when it wrote nothing. nullopt for any exit status but
/// 126 and 127 (-1: ended by a signal), whatever it wrote.
std::optional<std::string> Could_Not_Run_Reason(int exit_status, std::string_view written);

}  // namespace core
