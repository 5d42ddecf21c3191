// The private folder never holds half a file and never loses one.
#include "platform/io/storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "tests/support/files.h"

namespace platform {
namespace {

using testing::UnorderedElementsAre;

// Tests look at the folder from outside as well as through Storage, so leftovers of a write that
// Storage itself would not mention are noticed too.
class StorageTest : public testing::Test {
protected:
    // Reads whatever the folder holds, so a temporary file left behind would appear as an extra
    // entry. Directory order is unspecified, hence the unordered matchers.
    std::vector<std::string> contentsOfAllFiles() const {
        std::vector<std::string> contents;
        for (const auto& file : std::filesystem::directory_iterator(folder))
            contents.push_back(support::readFile(file));
        return contents;
    }

    // A limit on the size of files stands in for a full disk.
    std::string writeToFullDisk(std::string_view bytes) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Four bytes are enough for "old" but not for the text written under the limit. The hard
        // limit is kept, so the usual one can be restored.
        const rlimit tiny{4, usual.rlim_max};
        // Exceeding the limit raises this signal, which would end the process by default. Ignored,
        // it lets the write fail with an error instead. It has to be set before the limit.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        std::string error = storage.write("file", bytes);
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
        return error;
    }

    support::TemporaryFolder temporary;
    std::filesystem::path folder = temporary.path() / "not yet there";
    Storage storage{folder};
};

TEST_F(StorageTest, ReadsWhatWasWrittenLast) {
    EXPECT_EQ(storage.read("file").status, Storage::Status::Missing);
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string binary("a\0b", 3);
    // Longer than what follows, so any rest of it would show up in the second file.
    EXPECT_EQ(storage.write("file", "something longer"), "");
    EXPECT_EQ(storage.write("file", binary), "");
    EXPECT_EQ(storage.read("file").status, Storage::Status::Read);
    EXPECT_EQ(storage.read("file").bytes, binary);
    EXPECT_THAT(contentsOfAllFiles(), UnorderedElementsAre(binary));
}

TEST_F(StorageTest, AFailedWriteSaysSoAndLeavesOnlyTheOldFile) {
    ASSERT_EQ(storage.write("file", "old"), "");
    EXPECT_NE(writeToFullDisk("far too much"), "");
    EXPECT_THAT(contentsOfAllFiles(), UnorderedElementsAre("old"));
}

TEST_F(StorageTest, WhatIsNoOrdinaryFileOrHugeIsUnreadable) {
    std::filesystem::create_directories(folder / "folder");
    // Opening a pipe for reading normally waits for a writer, so reading it like a file could hang
    // here.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    support::writeFile(folder / "huge", "");
    // Sets the length to 4 GiB, which is far more than the file really holds.
    std::filesystem::resize_file(folder / "huge", std::uintmax_t{1} << 32);
    for (const char* name : {"folder", "pipe", "huge"}) {
        EXPECT_EQ(storage.read(name).status, Storage::Status::Unreadable) << name;
    }
}

TEST_F(StorageTest, MovingAsideKeepsEveryEarlierFile) {
    for (const char* bytes : {"first", "second", "third"}) {
        ASSERT_EQ(storage.write("file", bytes), "");
        EXPECT_TRUE(storage.moveAside("file"));
    }
    // Nothing is left to move by now, and that counts as success.
    EXPECT_TRUE(storage.moveAside("file"));
    EXPECT_EQ(storage.read("file").status, Storage::Status::Missing);

    EXPECT_THAT(contentsOfAllFiles(), UnorderedElementsAre("first", "second", "third"));

    // A name that something else took meanwhile is passed over, whatever stands there.
    std::filesystem::create_directories(folder / "file.damaged-4");
    ASSERT_EQ(storage.write("file", "fourth"), "");
    EXPECT_TRUE(storage.moveAside("file"));
    // The three earlier files hold the lower numbers and the folder holds 4, so the next free
    // number is 5.
    EXPECT_EQ(support::readFile(folder / "file.damaged-5"), "fourth");
}

}  // namespace
}  // namespace platform
