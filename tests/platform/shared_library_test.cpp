// Libraries are loaded whole or not at all, are really unloaded, and have a digest to be known by.
#include "platform/io/shared_library.h"

#include <gtest/gtest.h>

#include "platform/data/amf3.h"
#include "platform/data/digest.h"
#include "tests/support/files.h"

namespace platform {
namespace {

std::filesystem::path sample(int number) {
    return support::buildFolder() / "fixtures" / ("libsample_library" + std::to_string(number) + ".so");
}

std::unique_ptr<SharedLibrary> sampleFromBytes(int number) {
    return SharedLibrary::fromBytes(support::readFile(sample(number)));
}

// The object is made by the library's own code but may be kept after the library is gone. A null
// library throws, so a failed load fails the test instead of crashing it.
ObjectPtr describe(const std::unique_ptr<SharedLibrary>& library) {
    if (!library) throw std::runtime_error("the library did not load");
    ObjectPtr result;
    // The symbol comes as a pointer to const data, and the const has to be cast away before the
    // pointer can become one to a function.
    reinterpret_cast<void (*)(ObjectPtr&)>(const_cast<void*>(library->symbol("describe")))(result);
    return result;
}

TEST(SharedLibrary, EveryLoadStartsAfreshAndItsObjectsOutliveIt) {
    for (int round = 0; round < 2; ++round) {
        for (const ObjectPtr& orphan : {describe(SharedLibrary::fromFile(sample(1))), describe(sampleFromBytes(1))}) {
            // The library counts its calls. A copy that had stayed in memory from an earlier load
            // would answer 2 or more.
            EXPECT_EQ(orphan->get("calls").integer(), 1);
        }
    }
    // The temporary library is destroyed at the end of this statement, so the object is written,
    // read back and released without it.
    const ObjectPtr orphan = describe(sampleFromBytes(1));
    EXPECT_TRUE(readAmf3(writeAmf3(orphan)));
    EXPECT_FALSE(sampleFromBytes(1)->symbol("absent"));
}

TEST(SharedLibrary, LibrariesFromBytesAreNotMistakenForEachOther) {
    // This library is loaded and dropped first, so the next ones could be confused with it. Then
    // two stay loaded side by side, and each must answer with its own number.
    EXPECT_EQ(describe(sampleFromBytes(2))->get("number").integer(), 2);
    const auto first = sampleFromBytes(1);
    const auto second = sampleFromBytes(2);
    EXPECT_EQ(describe(first)->get("number").integer(), 1);
    EXPECT_EQ(describe(second)->get("number").integer(), 2);
}

TEST(SharedLibrary, AMissingOrDamagedLibraryGivesNull) {
    const support::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "1.so";
    EXPECT_FALSE(SharedLibrary::fromFile(file));
    EXPECT_FALSE(SharedLibrary::fromFile(folder.path()));

    const std::string whole = support::readFile(sample(1));
    // The lengths run from nothing at all to all but the last 100 bytes.
    for (const std::size_t kept : {0UL, 3UL, 64UL, 700UL, 4096UL, whole.size() / 2, whole.size() - 100}) {
        const std::string cut = whole.substr(0, kept);
        // The second variant is filled up with zeros to the full length, so a check of the size
        // alone would not notice the damage.
        for (const std::string& bytes : {cut, cut + std::string(whole.size() - kept, '\0')}) {
            support::writeFile(file, bytes);
            EXPECT_FALSE(SharedLibrary::fromFile(file)) << kept << " of " << bytes.size();
            EXPECT_FALSE(SharedLibrary::fromBytes(bytes)) << kept << " of " << bytes.size();
        }
    }
}

TEST(Digest, MatchesThePublishedExample) {
    // The digest is written as 64 lower-case hexadecimal digits.
    EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace platform
