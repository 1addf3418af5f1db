/*
 * Checks the stored text of a copy mark and of a copy pointer, and the running byte sum they
 * record. Each *_Text writer must be read back by its Parse_* function into an equal struct, while
 * any text the writer could not have produced parses to std::nullopt. Fields follow a versioned
 * header line in a fixed order, with the path last so it runs to the end of the text and may hold
 * a newline. Byte_Sum is FNV-1a over all bytes added, however they are split.
 */
#include "core/save_copy_mark.h"

#include <gtest/gtest.h>

namespace {

using core::Copy_Mark;
using core::Parse_Copy_Mark;

// File identity (device, inode, birth seconds and nanoseconds), then length and sum of the old
// bytes and of the new, then the path; the newline in the path checks that it is read to the end
// of the text, not to the end of a line.
const Copy_Mark kMark{{2049, 1234567, -5, 999999999},
                      {153600, 0x0123456789abcdefull},
                      {108890, 0xfedcba9876543210ull},
                      "/home/lab/budgets/\xE6\x9C\xAC line\nbreak.unc"};

TEST(CopyMark, ReadsBackWhatItWrote) {
  EXPECT_EQ(Parse_Copy_Mark(core::Copy_Mark_Text(kMark)), kMark);
  Copy_Mark largest = kMark;
  // Device, inode and length set to 2^64 - 1: the reader must take twenty digits without
  // overflowing.
  largest.file.device = largest.file.inode = largest.old_bytes.length = UINT64_MAX;
  largest.old_bytes.sum = largest.new_bytes.sum = UINT64_MAX;
  EXPECT_EQ(Parse_Copy_Mark(core::Copy_Mark_Text(largest)), largest);
}

// Sums keep all sixteen digits, leading zero included; the birth time keeps its minus; no newline
// follows the path.
TEST(CopyMark, TheStoredText) {
  EXPECT_EQ(core::Copy_Mark_Text(kMark),
            "quandor copy of old bytes 1\ndevice=2049\ninode=1234567\nborn=-5\nborn-ns=999999999\nlength=153600\n"
            "sum=0123456789abcdef\nnew-length=108890\nnew-sum=fedcba9876543210\npath=/home/lab/budgets/\xE6\x9C\xAC "
            "line\nbreak.unc");
}

// Anything but exactly a mark is none: another program's text, the path
// alone (as copies were once marked), a field cut short, out of range,
// signed where it may not be, or out of its order.
TEST(CopyMark, TakesNothingElse) {
  const std::string text = core::Copy_Mark_Text(kMark);
  // Each from must occur in the text: a missing one gives npos, and replace then throws
  // std::out_of_range.
  const auto with = [&text](const std::string& from, const std::string& to) {
    std::string changed = text;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  // Among these are an empty path, header version 2, a device one past 2^64 - 1, uppercase hex, a
  // lone minus, swapped fields and NUL bytes.
  for (const std::string& other : {std::string(), std::string("/home/lab/budgets/budget.unc"),
                                   text.substr(0, text.find("path=")), text.substr(0, text.size() - kMark.path.size()),
                                   with("copy of old bytes 1", "copy of old bytes 2"), with("inode=1234567", "inode="),
                                   with("inode=1234567", "inode=-1234567"), with("inode=1234567", "inode=12a4567"),
                                   with("device=2049", "device=18446744073709551616"),
                                   with("sum=0123456789abcdef", "sum=0123456789ABCDEF"),
                                   with("born-ns=999999999", "born-ns=4294967296"), with("born=-5", "born=-"),
                                   with("device=2049\ninode=1234567", "inode=1234567\ndevice=2049"),
                                   with("path=/home", std::string("path=/ho\0me", 11)), text + std::string(1, '\0')}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(Parse_Copy_Mark(other), std::nullopt);
  }
}

const core::Copy_Pointer kPointer{{153600, 0x0123456789abcdefull},
                                  {108890, 0xfedcba9876543210ull},
                                  true,
                                  "/home/lab/.local/state/quandor/\xE6\x9C\xAC line\nbreak.unc~0123456789abcdef-2"};

TEST(CopyPointer, ReadsBackWhatItWroteAndTakesNothingElse) {
  const std::string text = core::Copy_Pointer_Text(kPointer);
  EXPECT_EQ(text,
            "quandor copy of this file 1\nlength=153600\nsum=0123456789abcdef\nnew-length=108890\n"
            "new-sum=fedcba9876543210\nearlier=1\ncopy=/home/lab/.local/state/quandor/\xE6\x9C\xAC line\nbreak.unc~"
            "0123456789abcdef-2");
  EXPECT_EQ(core::Parse_Copy_Pointer(text), kPointer);
  core::Copy_Pointer not_earlier = kPointer;
  not_earlier.earlier = false;
  EXPECT_EQ(core::Parse_Copy_Pointer(core::Copy_Pointer_Text(not_earlier)), not_earlier);
  const auto with = [&text](const std::string& from, const std::string& to) {
    std::string changed = text;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  // The path alone (as files once named their copies), a copy's mark, a
  // flag that is neither 0 nor 1, a field cut short or out of its order.
  for (const std::string& other :
       {kPointer.copy, core::Copy_Mark_Text(kMark), with("earlier=1", "earlier=2"), with("earlier=1\n", ""),
        text.substr(0, text.size() - kPointer.copy.size()), with("length=153600\nsum", "sum"),
        with("copy=", "path="), text + std::string(1, '\0')}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(core::Parse_Copy_Pointer(other), std::nullopt);
  }
}

TEST(ByteSum, IsFnv1aOfTheBytesWhateverThePieces) {
  EXPECT_EQ(core::Byte_Sum().value(), 0xcbf29ce484222325ull);
  EXPECT_EQ(core::Byte_Sum().add("a").value(), 0xaf63dc4c8601ec8cull);
  // Splitting the bytes across add calls must not change the sum, so add carries its state from
  // call to call.
  EXPECT_EQ(core::Byte_Sum().add("foob").add("ar").value(), core::Byte_Sum().add("foobar").value());
  // Lowercase hex, zero-padded to sixteen digits, with no prefix.
  EXPECT_EQ(core::Sum_Text(0xaf63dc4c8601ec8cull), "af63dc4c8601ec8c");
}

}  // namespace
