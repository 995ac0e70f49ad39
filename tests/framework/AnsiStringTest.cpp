/*
 * Exercises the string class through its public interface: null input, copying, printf-style
 * formatting, appending and concatenation. Each test builds its own strings and shares no state
 * with the others. The text is mostly compared through the class's conversion to LPCSTR, so that
 * conversion is under test throughout as well.
 */
#include "AnsiString.h"

#include <gtest/gtest.h>

#include <string>

TEST(CString, NullTextIsTheEmptyString) {
    const CString fromNull(static_cast<LPCSTR>(NULL));
    EXPECT_TRUE(fromNull.IsEmpty());
    EXPECT_STREQ(fromNull, "");

    CString assigned("before");
    assigned = static_cast<LPCSTR>(NULL);
    EXPECT_EQ(assigned.GetLength(), 0);

    CString appended("keep");
    // Appending null has to leave the text as it was, whereas assigning null above empties it.
    appended += static_cast<LPCSTR>(NULL);
    EXPECT_STREQ(appended, "keep");
}

TEST(CString, KeepsItsOwnCopyOfWhatItIsGiven) {
    char buffer[] = "first";
    CString constructed(buffer);
    CString assigned;
    assigned = buffer;
    // Changing the source array afterwards shows whether a string merely kept the pointer: it
    // would then read "Xirst".
    buffer[0] = 'X';
    EXPECT_STREQ(constructed, "first");
    EXPECT_STREQ(assigned, "first");

    CString copy(constructed);
    constructed += " more";
    EXPECT_STREQ(copy, "first");

    // A pointer into the string's own text: its tail, or the whole of it.
    CString self("C:\\dir\\a.exe");
    // Offset 7 skips "C:\dir\" and leaves "a.exe". The source lies in the string's own storage, so
    // it must be read before that storage is overwritten or released.
    self = static_cast<LPCSTR>(self) + 7;
    EXPECT_STREQ(self, "a.exe");
    self = static_cast<LPCSTR>(self);
    EXPECT_STREQ(self, "a.exe");
}

TEST(CString, FormatWritesPrintfStyleText) {
    CString s;
    s.Format("%02d %-8s", 1, ".text");
    EXPECT_STREQ(s, "01 .text   ");
    s.Format("%02d %-8s", 16, "ABCDEFGH");
    EXPECT_STREQ(s, "16 ABCDEFGH");

    // A format made by formatting, as tick labels are.
    CString format;
    // "%%" gives a literal percent sign and "%u" gives 1, so the result is itself a format,
    // "%.1f".
    format.Format("%%.%uf", 1u);
    EXPECT_STREQ(format, "%.1f");
    s.Format(format, 256.0);
    EXPECT_STREQ(s, "256.0");

    s.Format("Can't open input file [%s].", "");
    EXPECT_STREQ(s, "Can't open input file [].");
    s.Format("X: %0.3f   Y: %0.3f   [%ld]", 10.0, 2.5, 10L);
    EXPECT_STREQ(s, "X: 10.000   Y: 2.500   [10]");
}

TEST(CString, FormatReplacesTheWholeTextOfAnyLength) {
    CString s("a much longer text than the result");
    s.Format("%d", 7);
    EXPECT_STREQ(s, "7");
    EXPECT_EQ(s.GetLength(), 1);

    const std::string path(3000, 'p');
    s.Format("[%s]", path.c_str());
    // 3000 characters of path plus the two brackets.
    EXPECT_EQ(s.GetLength(), 3002);
    EXPECT_EQ(std::string(s), "[" + path + "]");

    s.Format("%s", "");
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CString, FormatMayTakeItsOwnTextAsArgument) {
    CString s("abc");
    // Both arguments point into the text being replaced, so the result must be complete before the
    // old text goes.
    s.Format("%s-%s", static_cast<LPCSTR>(s), static_cast<LPCSTR>(s));
    EXPECT_STREQ(s, "abc-abc");
}

TEST(CString, AppendsAndConcatenates) {
    CString title("   Zolvane :: ");
    title += CString("C:\\dir\\a.exe");
    EXPECT_STREQ(title, "   Zolvane :: C:\\dir\\a.exe");

    const CString path("x.dll");
    EXPECT_STREQ("[" + path + "]", "[x.dll]");
    CString s;
    s += 'Z';
    EXPECT_TRUE(s == "Z");
    EXPECT_TRUE(s != "z");

    // Characters and strings on either side join the text; none of them
    // may turn into arithmetic on the text's address.
    EXPECT_STREQ(path + ':', "x.dll:");
    EXPECT_STREQ('<' + path, "<x.dll");
    EXPECT_STREQ(path + path, "x.dllx.dll");
    EXPECT_STREQ(path + static_cast<LPCSTR>(NULL), "x.dll");
}
