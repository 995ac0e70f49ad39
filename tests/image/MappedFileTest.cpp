/*
 * Checks opening, closing and sharing of mapped files against real files in the temporary folder.
 * The tests look from two sides: at the object's own state, and at whether another opener can get
 * write access, which shows if the file is still held. A TempFile is declared before the
 * CMappedFile that opens it, since locals are destroyed in reverse order and the mapping has to be
 * gone before the file is deleted.
 */
#include "MappedFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A file in the temporary folder with the given contents, deleted at the end.
class TempFile {
public:
    explicit TempFile(const std::vector<BYTE>& contents) {
        char dir[MAX_PATH], path[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        // With 0 as the unique number, GetTempFileNameA picks a free name and creates the file, so
        // CREATE_ALWAYS below replaces an existing one.
        GetTempFileNameA(dir, "zlv", 0, path);
        m_path = path;
        HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
        DWORD written = 0;
        // Without contents the file stays at zero bytes, which is the shape the refusal tests
        // need.
        if (!contents.empty()) WriteFile(h, contents.data(), static_cast<DWORD>(contents.size()), &written, NULL);
        CloseHandle(h);
    }
    ~TempFile() { DeleteFileA(m_path.c_str()); }
    const char* Path() const { return m_path.c_str(); }

private:
    std::string m_path;
};

// Whether another opener could get the file with the given access right now.
bool OtherOpenerGets(const char* path, DWORD access) {
    // All sharing is allowed on this side, so the probe does not itself object to the access a
    // present holder has; a sharing refusal then comes from the holder's own share mode.
    HANDLE h = CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

void ExpectNotOpen(const CMappedFile& file) {
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetView(), nullptr);
    EXPECT_EQ(file.GetSize(), 0u);
}

}  // namespace

TEST(MappedFile, ViewHoldsTheFilesBytesUntilClose) {
    const TempFile temp({'M', 'Z', 1, 2, 3});
    CMappedFile file;
    ASSERT_TRUE(file.Open(temp.Path()));
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.GetSize(), 5u);
    const BYTE* view = static_cast<const BYTE*>(file.GetView());
    // Stops the test on null, because the next check reads five bytes through the pointer.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::vector<BYTE>(view, view + 5), (std::vector<BYTE>{'M', 'Z', 1, 2, 3}));

    EXPECT_TRUE(file.Close());
    ExpectNotOpen(file);
    EXPECT_TRUE(file.Close()) << "closing a closed file changes nothing";
}

TEST(MappedFile, OthersMayReadButNotWriteWhileOpen) {
    const TempFile temp(std::vector<BYTE>(100, 7));
    CMappedFile file;
    ASSERT_TRUE(file.Open(temp.Path()));
    EXPECT_TRUE(OtherOpenerGets(temp.Path(), GENERIC_READ));
    EXPECT_FALSE(OtherOpenerGets(temp.Path(), GENERIC_WRITE));
    file.Close();
    EXPECT_TRUE(OtherOpenerGets(temp.Path(), GENERIC_WRITE));
}

TEST(MappedFile, MissingPathFailsHoldingNothing) {
    CMappedFile file;
    EXPECT_FALSE(file.Open("C:\\no\\such\\folder\\file.exe"));
    ExpectNotOpen(file);
    EXPECT_FALSE(file.Open(""));
    ExpectNotOpen(file);
}

TEST(MappedFile, EmptyFileIsRefusedAndLeftFree) {
    const TempFile temp({});
    CMappedFile file;
    EXPECT_FALSE(file.Open(temp.Path()));
    ExpectNotOpen(file);
    EXPECT_TRUE(OtherOpenerGets(temp.Path(), GENERIC_WRITE));
}

TEST(MappedFile, FailedOpenAfterASuccessfulOneReleasesBoth) {
    const TempFile first(std::vector<BYTE>(10, 1));
    const TempFile empty({});
    CMappedFile file;
    ASSERT_TRUE(file.Open(first.Path()));
    EXPECT_FALSE(file.Open(empty.Path()));
    ExpectNotOpen(file);
    EXPECT_TRUE(OtherOpenerGets(first.Path(), GENERIC_WRITE));
    EXPECT_TRUE(OtherOpenerGets(empty.Path(), GENERIC_WRITE));
}

TEST(MappedFile, SecondOpenClosesTheFirstFile) {
    const TempFile first(std::vector<BYTE>(10, 1));
    const TempFile second(std::vector<BYTE>(20, 2));
    CMappedFile file;
    ASSERT_TRUE(file.Open(first.Path()));
    ASSERT_TRUE(file.Open(second.Path()));
    EXPECT_EQ(file.GetSize(), 20u);
    // The two files differ in length and fill byte, so size and first byte together tell which one
    // is mapped.
    EXPECT_EQ(static_cast<const BYTE*>(file.GetView())[0], 2);
    EXPECT_TRUE(OtherOpenerGets(first.Path(), GENERIC_WRITE));
    EXPECT_FALSE(OtherOpenerGets(second.Path(), GENERIC_WRITE));
}

TEST(MappedFile, DestroyingAnOpenObjectReleasesTheFile) {
    const TempFile temp(std::vector<BYTE>(10, 1));
    {
        // The inner block ends the object's life without a call to Close, while temp still exists
        // to be probed.
        CMappedFile file;
        ASSERT_TRUE(file.Open(temp.Path()));
    }
    EXPECT_TRUE(OtherOpenerGets(temp.Path(), GENERIC_WRITE));
}

// A size of exactly 4 GiB has a zero low half; it is a real file, not an empty one.
TEST(MappedFile, FileOfExactlyFourGiBIsNotTakenForEmpty) {
    const TempFile temp({'M', 'Z'});
    HANDLE h = CreateFileA(temp.Path(), GENERIC_WRITE, 0, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size;
    size.QuadPart = 1ll << 32;
    // Sparse where the file system allows it, so this costs no disk space.
    DWORD returned = 0;
    DeviceIoControl(h, FSCTL_SET_SPARSE, NULL, 0, NULL, 0, &returned, NULL);
    const bool bGrown = SetFilePointerEx(h, size, NULL, FILE_BEGIN) && SetEndOfFile(h);
    // This handle was opened with share mode 0 and would make the Open below fail if it were still
    // held.
    CloseHandle(h);
    ASSERT_TRUE(bGrown);

    CMappedFile file;
    ASSERT_TRUE(file.Open(temp.Path()));
    EXPECT_EQ(file.GetSize(), 1ull << 32);
    const BYTE* view = static_cast<const BYTE*>(file.GetView());
    EXPECT_EQ(view[0], 'M');
    // Offset 4294967295 is the last byte of the file, in the part added by growing it; reaching it
    // through one view takes a 64-bit address space.
    EXPECT_EQ(view[(1ull << 32) - 1], 0);
}
