/*
 * Drives a picture that loads itself from an address through success, failure, cancelling and
 * reloading, against a local server and the real download manager. The fixture is itself the
 * delegate, so each finished load reported to it raises one counter. Tests compare that counter
 * with the picture on show, and use held transfers or a second listener to fix the moment at which
 * a sprite leaves, dies or changes its address.
 */
#include "Classes/toolkit/support/download/QBCacheManager.h"
#include "Classes/toolkit/ui/QBSpriteWeb.h"
#include "tests/download/Downloads.h"

using namespace QBSupports;
using QBUI::QBSpriteWeb;

namespace {

class SpriteWeb : public Downloads, public QBUI::QBSpriteWebDelegate {
protected:
    QBSpriteWeb* show(const std::string& address, bool autoResize = false) {
        return stage().runningScene()->add(
            QBSpriteWeb::create(address.c_str(), "wait.png", "sorry.png", this, autoResize));
    }
    // A failed load is reported here too, so a count of one says that loading ended, not that it
    // succeeded.
    void spriteWebDidFinishLoad(QBSpriteWeb*) override { ++loads; }

    /// Lets a failing download end without a frame, so that its outcome is still in the post.
    void awaitFailureBetweenFrames(const std::string& address) {
        struct : QBDownloadManagerDelegate {
            void downloadDidFail(const std::string&, int) override { failed.set_value(); }
            void downloadDidFinish(const std::string&, const std::string&, int) override {}
            std::promise<void> failed;
        } waiter;
        QBDownloadManager::shareManager()->addDownloadURL(&waiter, address, "", 0);
        // Blocks this thread without running a frame, so the failure has to be signalled from
        // another thread.
        waiter.failed.get_future().wait();
        // The waiter lives on this stack frame and must be withdrawn before the function returns.
        QBDownloadManager::shareManager()->cancelDelegate(
            &waiter);  // returns once the worker is done with it
    }

    int loads = 0;
};

TEST_F(SpriteWeb, ShowsThePlaceholderThenThePictureAndNextTimeThePictureAtOnce) {
    QBSpriteWeb* sprite = show(url("/picture"), true);
    EXPECT_EQ(sprite->imageName(), "wait.png");
    ASSERT_TRUE(eventually([&] { return loads == 1; }));
    EXPECT_EQ(sprite->size(), kWebPicture);

    QBSpriteWeb* again = show(url("/picture"));
    // Checked without running a frame: a picture fetched before is reported during creation
    // itself.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(again->texture(), sprite->texture());
    // Without autoResize the sprite keeps the placeholder's size, although it shows the same
    // texture as the first.
    EXPECT_EQ(again->size(), kPackagePicture);
}

TEST_F(SpriteWeb, ShowsTheFailurePictureWhenThereIsNoneToBeHad) {
    const std::string outside = folder.path() / "outside.png";
    QBSpriteWeb* sprite = show("");
    // An empty address at creation reports nothing, while setting one later, as in the loop below,
    // counts as a failed load.
    EXPECT_EQ(loads, 0);
    for (const std::string& address :
         std::vector<std::string>{url("/nowhere"), url("/cut"), "", "bundle://none.png",
                                  "bundle://../outside.png", "bundle://" + outside}) {
        // Puts a good picture back first, so that the failure picture of the previous round cannot
        // pass for this one's.
        sprite->setRequestUrl("bundle://own.png");
        EXPECT_EQ(sprite->imageName(), "own.png");
        // The bundle picture has just reported a load of its own, which must not satisfy the wait
        // below.
        loads = 0;
        sprite->setRequestUrl(address);
        ASSERT_TRUE(eventually([&] { return loads == 1; })) << address;
        EXPECT_EQ(sprite->imageName(), "sorry.png") << address;
    }
}

TEST_F(SpriteWeb, LeavingTheStageWithdrawsAndComingBackTriesAgain) {
    // The Ref keeps the sprite alive while it has no parent.
    const Ref sprite = show(url("/held"));
    ASSERT_TRUE(eventually([&] { return heldTransfers == 1; }));
    sprite->removeFromParent();
    EXPECT_EQ(sprite->getLoadState(), QBSpriteWeb::WebCancelled);

    stage().runningScene()->add(sprite);
    ASSERT_TRUE(eventually([&] { return heldTransfers == 2; }));
    release();
    ASSERT_TRUE(eventually([&] { return loads == 1; }));
    EXPECT_EQ(sprite->getLoadState(), QBSpriteWeb::WebDone);
}

TEST_F(SpriteWeb, DestroyedWhileLoadingItHearsNothing) {
    Ref offStage = QBSpriteWeb::create(url("/held").c_str(), "wait.png", nullptr, this, false);
    ASSERT_TRUE(eventually([&] { return heldTransfers == 1; }));
    offStage = nullptr;
    stage().runFrame();
    release();
    ASSERT_TRUE(workersEnd());

    QBSpriteWeb::create(url("/cut").c_str(), "wait.png", nullptr, this, false);
    awaitFailureBetweenFrames(url("/cut"));
    // Sweeps in place of a frame, so the unheld sprite can go while the failure is still
    // undelivered.
    Object::sweep();
    ASSERT_TRUE(workersEnd());
    EXPECT_EQ(loads, 0);
    EXPECT_THAT(writtenFiles(), testing::IsEmpty());
}

TEST_F(SpriteWeb, ANewUrlDropsTheOutcomeOfTheOldOne) {
    QBSpriteWeb* sprite = show(url("/cut"));
    awaitFailureBetweenFrames(url("/cut"));
    sprite->setRequestUrl("bundle://own.png");
    stage().runFrame();
    EXPECT_EQ(sprite->imageName(), "own.png");

    sprite->setRequestUrl(url("/held"));
    ASSERT_TRUE(eventually([&] { return heldTransfers == 1; }));
    sprite->setRequestUrl("bundle://wait.png");
    sprite->removeFromParent();
    release();
    ASSERT_TRUE(workersEnd());
    // One report each for own.png and wait.png; the cut and the held download add none.
    EXPECT_EQ(loads, 2);
}

}  // namespace
