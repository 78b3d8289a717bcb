/*
 * Checks how assets are found, shared and dropped by the runtime's resource store, along with
 * low-memory notices and PNG files. Tests write small files into the scratch folder, load them by
 * a path without an ending and compare pointers to tell a cached asset from one read again. An
 * asynchronous load normally finishes inside a later frame, so a test runs a frame before it reads
 * the request; replacing the services ends a waiting load without one.
 */
#include "engine/resources.h"

#include <atomic>
#include <thread>

#include "platform/support/atomic_file.h"
#include "platform/testing/test_services.h"
#include "platform/wait_for.h"
#include "runtime_fixture.h"

class ResourcesTest : public enginetest::RuntimeTest {};

TEST_F(ResourcesTest, LoadsByPathWithoutEndingAndSharesTheCachedAsset) {
    writeResource("Texts/hello.txt", "merhaba");
    auto a = rt().resources().load<engine::TextAsset>("Texts/hello");
    auto b = rt().resources().load<engine::TextAsset>("Texts/hello");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text, "merhaba");
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->resourcePath(), "Texts/hello");
}

TEST_F(ResourcesTest, RawBytesAreFoundUnderTheBytesEnding) {
    // The asset type picks the ending, so "_bytes" is just part of the name. The text is built
    // from a C string, so a zero byte in it would cut the file short.
    writeResource("Levels/3_bytes.bytes", "\x01\x02\x03");
    auto bytes = rt().resources().load<engine::BytesAsset>("Levels/3_bytes");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->bytes, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(ResourcesTest, MissingOrEscapingPathsLoadNothing) {
    // This lands beside "res", so the file really exists and an empty result below means that the
    // path was refused. The last check names the same file by its absolute path, which would
    // replace the root if it were simply joined to it.
    writeResource("../outside.txt", "secret");
    EXPECT_FALSE(rt().resources().load<engine::TextAsset>("Nope/none"));
    EXPECT_FALSE(rt().resources().load<engine::TextAsset>("../outside"));
    EXPECT_FALSE(rt().resources().load<engine::TextAsset>((dir_ / "outside").string()));
}

TEST_F(ResourcesTest, AllAtAPathComeInNaturalOrder) {
    for (const char* n : {"10", "2", "1", "0"}) writeResource(std::string("Poses/") + n + ".txt", n);
    writeResource("Poses/readme.md", "not a text asset ending");
    std::vector<std::string> order;
    for (auto& t : rt().resources().loadAll<engine::TextAsset>("Poses")) order.push_back(t->text);
    // Plain text order would put "10" before "2"; here runs of digits compare as numbers. The .md
    // file is left out because of its ending.
    EXPECT_EQ(order, (std::vector<std::string>{"0", "1", "2", "10"}));
}

TEST_F(ResourcesTest, UnloadForgetsOneAssetAndUnloadUnusedForgetsWhatNobodyHolds) {
    writeResource("A.txt", "a");
    writeResource("B.txt", "b");
    auto a = rt().resources().load<engine::TextAsset>("A");
    // The result is dropped at once, which leaves the cache as the only holder of B.
    rt().resources().load<engine::TextAsset>("B");
    EXPECT_EQ(rt().resources().unloadUnused(), 1) << "only B is held by nobody but the cache";
    // Unlike unloadUnused, this forgets A although a still holds it.
    rt().resources().unload("A");
    EXPECT_EQ(rt().resources().cachedCount(), 0u);
    EXPECT_EQ(a->text, "a") << "a holder keeps a usable asset";
    auto again = rt().resources().load<engine::TextAsset>("A");
    // The old asset is still alive through a, so the new one cannot have its address and comparing
    // pointers is sound.
    EXPECT_NE(again.get(), a.get()) << "the next load reads the file afresh";
}

TEST_F(ResourcesTest, AsyncLoadArrivesInTheNextFrameAndJoinsTheCache) {
    writeResource("Big.bytes", std::string(1 << 20, 'x'));
    auto request = rt().resources().loadAsync<engine::BytesAsset>("Big");
    // A missing file still gives a request; the failure arrives through it in a frame, just as a
    // result does.
    auto missing = rt().resources().loadAsync<engine::BytesAsset>("Absent");
    EXPECT_FALSE(request->isDone()) << "a result is handed over by a frame, never inside the call";
    // A fixed-step frame waits for the decoding, however slow the machine.
    frames(1);
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->asset());
    EXPECT_EQ(request->asset()->bytes.size(), 1u << 20);
    EXPECT_EQ(rt().resources().load<engine::BytesAsset>("Big").get(), request->asset().get()) << "cached as it arrived";
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());
    EXPECT_FALSE(missing->error().empty());
}

TEST_F(ResourcesTest, AsyncLoadDroppedWithItsPoolEndsAsFailedAndTheNextPoolTakesOver) {
    writeResource("Level.bytes", "abc");
    // Hold both threads of the test pool so the load waits in its queue.
    platform_test::Gate gate;
    // Atomic because pool threads raise it while the test thread polls it.
    std::atomic<int> holding{0};
    for (int i = 0; i < 2; ++i)
        rt().services().jobs->submit([&] {
            ++holding;
            gate.wait();
        });
    // Both threads must be stuck before the load is queued, or a free one could pick it up and
    // finish it.
    ASSERT_TRUE(platform_test::waitFor([&] { return holding == 2; }));
    auto waiting = rt().resources().loadAsync<engine::BytesAsset>("Level");
    // The gate has to open from another thread, because the shutdown below waits for the two held
    // jobs. The short sleep lets the shutdown begin first; opened earlier, a freed thread could
    // run the queued load.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.open();
    });
    rt().setServices(platform::makeTestDeviceServices());  // the old pool shuts down
    opener.join();
    EXPECT_TRUE(waiting->isDone());
    EXPECT_FALSE(waiting->asset());
    EXPECT_EQ(waiting->error(), "the load was cancelled");

    auto again = rt().resources().loadAsync<engine::BytesAsset>("Level");
    frames(1);
    ASSERT_TRUE(again->isDone());
    ASSERT_TRUE(again->asset()) << again->error();
    EXPECT_EQ(rt().resources().load<engine::BytesAsset>("Level").get(), again->asset().get());
}

TEST_F(ResourcesTest, LowMemoryNotifiesListenersUntilRemoved) {
    int calls = 0;
    int id = rt().onLowMemory([&] { ++calls; });
    rt().injectEvent({platform::WindowEvent::Type::LowMemory});
    frames(1);
    rt().removeListener(id);
    // Called directly after the removal, so a listener still registered would bring the count to
    // 2.
    rt().notifyLowMemory();
    EXPECT_EQ(calls, 1);
}

TEST_F(ResourcesTest, PicturesEncodeToPngAndLoadBackFromADeviceFile) {
    platform::Image image;
    image.width = 3;
    image.height = 2;
    // Six pixels of four bytes, 24 in all. The half-transparent ones catch colours multiplied by
    // alpha on the way: 10 at alpha 40 would come back as about 2.
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 40, 0, 0, 0, 0, 255, 255, 255, 128};
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(rt().encodePng(image, png, error)) << error;
    ASSERT_TRUE(platform::writeFileAtomically(dir_ / "pic.png", png, error)) << error;
    auto texture = rt().loadImageFile(dir_ / "pic.png", error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->image().rgba, image.rgba);
    EXPECT_FALSE(rt().loadImageFile(dir_ / "none.png", error));
    EXPECT_NE(error.find("none.png"), std::string::npos);
    // Three bytes cannot hold PNG's eight-byte signature, so this file opens but fails to decode,
    // while the one above is absent.
    platform::writeFileAtomically(dir_ / "junk.png", std::vector<std::uint8_t>{1, 2, 3}, error);
    EXPECT_FALSE(rt().loadImageFile(dir_ / "junk.png", error));
}
