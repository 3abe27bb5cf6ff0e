/*
 * Runs the download manager and its cache against the loopback server and compares what the
 * waiters hear with what lies on disk. A request goes to the manager, a worker fetches it, and the
 * outcome reaches a waiter as one line of text. Tests that need a transfer in mid-course use
 * /held, which stops halfway until `release`. They wait for `workersEnd` or shut down before they
 * read what was heard. Listing the data folder shows that no partial file stays behind.
 */
#include <tiffio.h>

#include "Classes/toolkit/support/download/QBCacheManager.h"
#include "Classes/toolkit/support/download/QBDownloadManager.h"
#include "tests/download/Downloads.h"

using namespace QBSupports;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// `heard` is read only after the workers have ended.
struct Waiter : QBDownloadManagerDelegate {
    // Outcomes go into one list as text, such as "failed 3" here or a path and a tag below, so a
    // single comparison checks what was told, how often and in which order.
    void downloadDidFail(const std::string&, int tag) override {
        heard.push_back(fmt::format("failed {}", tag));
    }
    void downloadDidFinish(const std::string&, const std::string& path, int tag) override {
        heard.push_back(fmt::format("{} {}", path, tag));
    }
    std::vector<std::string> heard;
};

class DownloadManager : public Downloads {
protected:
    // A destructor's body runs before the members are destroyed, but the base's destructor runs
    // after, so the shut-down in `~Downloads` would come too late for the waiters.
    ~DownloadManager() override { shutDown(); }  // before the waiters go

    // The base is constructed first, so the package and data folders are already set when the
    // managers are asked for.
    QBDownloadManager& manager = *QBDownloadManager::shareManager();
    QBCacheManager& cache = *QBCacheManager::shareManager();
    Waiter first, second, third;
};

TEST_F(DownloadManager, WaitersShareOneTransferAndEachIsToldOnce) {
    manager.addDownloadURL(&first, url("/held"), "", 1);
    // The same waiter asks again for a URL under way: this adds no second report, and the tag
    // stays 1.
    manager.addDownloadURL(&first, url("/held"), "", 2);
    // Another waiter joins the running transfer. Its own path and tag are not used: it hears
    // exactly what the first one hears, the cache's path and tag 1.
    manager.addDownloadURL(&second, url("/held"), dataFolder().pathOf("unused"), 3);
    manager.addDownloadURL(&third, url("/held"), "", 4);
    manager.cancelDelegate(&third);
    release();
    ASSERT_TRUE(workersEnd());

    const std::string path = cache.fullFilePathForURL(url("/held"));
    EXPECT_EQ(heldTransfers, 1);
    EXPECT_THAT(first.heard, ElementsAre(path + " 1"));
    EXPECT_EQ(second.heard, first.heard);
    EXPECT_THAT(third.heard, IsEmpty());
    EXPECT_EQ(readFile(path), picture);
}

TEST_F(DownloadManager, AWithdrawnTransferDoesNotDisturbItsSuccessor) {
    const std::string path = dataFolder().pathOf("saved");
    manager.addDownloadURL(&first, url("/held"), path, 1);
    // Cancelling has to hit a transfer that has already sent half its body, so the test waits for
    // the server to count it. The second wait makes sure that both transfers are open at once
    // before they are released, both aimed at the same path.
    ASSERT_TRUE(eventually([&] { return heldTransfers == 1; }));
    manager.cancelDelegateForURL(&first, url("/held"));
    manager.addDownloadURL(&second, url("/held"), path, 2);
    ASSERT_TRUE(eventually([&] { return heldTransfers == 2; }));
    release();
    ASSERT_TRUE(workersEnd());

    EXPECT_THAT(first.heard, IsEmpty());
    EXPECT_THAT(second.heard, ElementsAre(path + " 2"));
    EXPECT_EQ(readFile(path), picture);
    EXPECT_THAT(writtenFiles(), ElementsAre("saved"));
}

TEST_F(DownloadManager, APackageFileIsReallyWrittenAndFailuresAreTold) {
    const std::string path = dataFolder().pathOf("copy");
    manager.addDownloadURL(&first, "bundle://own.png", path, 1);
    // The folder does not exist, so the copy fails. Both requests for this address are told,
    // unlike a repeat during a running transfer.
    manager.addDownloadURL(&first, "bundle://own.png", dataFolder().pathOf("no/such/folder"), 2);
    manager.addDownloadURL(&first, url("/cut"), "", 3);
    ASSERT_TRUE(workersEnd());  // one at a time, so that the order in which they are told is known
    manager.addDownloadURL(&first, url("/nowhere"), "", 4);
    ASSERT_TRUE(workersEnd());

    EXPECT_THAT(first.heard, ElementsAre(path + " 1", "failed 2", "failed 3", "failed 4"));
    EXPECT_EQ(readFile(path), package().read("own.png"));
}

/// Without a manager yet, so that a test can start workers before it.
class DownloadManagerAtShutDown : public Downloads {};

TEST_F(DownloadManagerAtShutDown, ADownloadThatOutlivesTheManagerTellsItNothing) {
    // A worker that ran before the manager was first used makes the crew of workers older than the
    // manager, so the manager goes first at shut-down while its download still runs.
    Waiter waiter;
    // This request goes out without the manager, and its success shows that a worker has run
    // before `shareManager` is first called below.
    Listener early;
    QBHttpRequest::requestWithURL(url("/hello"), &early)->sendRequest();
    ASSERT_TRUE(eventually([&] { return early.successes == 1; }));

    const std::string path = dataFolder().pathOf("saved");
    writeFile(path, "good");
    QBDownloadManager::shareManager()->addDownloadURL(&waiter, url("/held"), path, 1);
    ASSERT_TRUE(eventually([&] { return heldTransfers == 1; }));
    // Called while the server still holds back the second half, and before `waiter` goes out of
    // scope. The base's destructor releases the page later.
    shutDown();

    EXPECT_THAT(waiter.heard, IsEmpty());
    EXPECT_EQ(readFile(path), "good");
    EXPECT_THAT(writtenFiles(), ElementsAre("saved"));
}

TEST_F(DownloadManager, TheCacheKeepsBytesUnderTheDigestOfTheUrl) {
    ASSERT_TRUE(cache.writeDataForKey("abc", "bytes"));
    EXPECT_THAT(writtenFiles(), ElementsAre("900150983cd24fb0d6963f7d28e17f72"));
    // Starts with text in it to show that reading appends to the string instead of replacing it.
    std::string out = "old ";
    unsigned long size = 0;
    EXPECT_TRUE(cache.getDataForKey("abc", out));
    EXPECT_EQ(out, "old bytes");
    EXPECT_EQ(cache.getDataForKey("abc", size)[4], 's');
    EXPECT_EQ(size, 5u);
    // The stored bytes are no picture, so there is no texture to give.
    EXPECT_EQ(cache.texture2DForURL("abc"), nullptr);

    EXPECT_TRUE(cache.deleteDataForKey("abc"));
    EXPECT_FALSE(cache.deleteDataForKey("abc"));
    // The size still holds 5 from the read above, and a missing key must set it back to 0.
    EXPECT_FALSE(cache.getDataForKey("abc", size));
    EXPECT_EQ(size, 0u);
}

TEST_F(DownloadManager, TheCacheSavesAndReadsPictures) {
    Image image{2, 1};
    image.pixels = {{255, 0, 0, 255}, {0, 80, 255, 255}};
    ASSERT_TRUE(cache.saveImageByUrl(image, "png"));
    EXPECT_EQ(cache.imageForUrl("png")->pixels, image.pixels);

    Texture* texture = cache.texture2DForURL("png");
    // With the file gone, the same texture must still come back, so it is kept in memory and not
    // read again.
    cache.deleteDataForKey("png");
    EXPECT_EQ(cache.texture2DForURL("png"), texture);

    // Written straight to the place where the cache looks for this URL. The row has three samples
    // a pixel and no alpha, yet must read back equal to `image`, so the missing alpha becomes 255.
    // Closing the file completes it before the cache reads it.
    TIFF* tiff = TIFFOpen(cache.fullFilePathForURL("tiff").c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 2);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 1);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    unsigned char row[] = {255, 0, 0, 0, 80, 255};
    TIFFWriteScanline(tiff, row, 0);
    TIFFClose(tiff);
    // A picture that cannot be read becomes an empty image, which fails the comparison instead of
    // reading an empty optional.
    EXPECT_EQ(cache.imageForUrl("tiff").value_or(Image{}).pixels, image.pixels);
}

}  // namespace
