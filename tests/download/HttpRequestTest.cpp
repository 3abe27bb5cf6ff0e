#include <sys/resource.h>

#include <csignal>

#include "Classes/toolkit/support/download/QBHttpRequest.h"
#include "Classes/toolkit/support/download/QBUrlEncoding.h"
#include "tests/download/Downloads.h"

using namespace QBSupports;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

/// Does `first` in its first progress report, then takes a lock of its own there, one that the test
/// holds meanwhile. Should the test never let go, it gives up in the end, so that a deadlock fails the
/// test instead of hanging it.
struct LockingListener : Listener {
    void progressDidChanged(QBHttpRequest* request) override {
        if (reports++ > 0) return;
        if (first) first(request);
        heldUp = true;
        // Tried again and again, since ThreadSanitizer does not follow a lock taken with a time limit.
        for (int tries = 0; tries < 30'000 && !gotTheLock; ++tries) {
            gotTheLock = mine.try_lock();
            if (!gotTheLock) std::this_thread::sleep_for(1ms);
        }
        if (gotTheLock) mine.unlock();
    }
    std::function<void(QBHttpRequest*)> first;
    std::mutex mine;
    std::atomic<int> reports = 0;
    std::atomic<bool> heldUp = false, gotTheLock = false;
};

/// Stays in its first progress report until the test acts, and a moment longer, busy with its own
/// members all the while. It is made to be deleted as soon as the test has acted.
struct LingeringListener final : Listener {
    explicit LingeringListener(const std::atomic<bool>& acting) : acting(acting) {}
    void progressDidChanged(QBHttpRequest*) override {
        ++underWay;
        if (reports++ == 0) {
            entered = true;
            for (int tries = 0; tries < 30'000 && !acting; ++tries) std::this_thread::sleep_for(1ms);
            for (int moment = 0; moment < 50; ++moment) {
                std::this_thread::sleep_for(1ms);
                ++lingered;
            }
        }
        --underWay;
    }
    const std::atomic<bool>& acting;
    std::atomic<int> reports = 0, underWay = 0, lingered = 0;
    std::atomic<bool> entered = false;
};

/// Cancels the request in its first progress report and stays there until the request's next transfer
/// reports its outcome and cancels it from that report in turn, and, while `held`, until the test lets it
/// go. Then it asks for the delegate, which a deadlock between the two would leave unanswered: the question
/// goes on a thread of its own, and the report gives up waiting for its answer in the end, so that a
/// deadlock fails the test instead of hanging it.
struct OverlappingListener : Listener {
    void progressDidChanged(QBHttpRequest* request) override {
        if (reports++ > 0) return;
        request->cancelRequest();
        cancelled = true;
        for (int tries = 0; tries < 30'000 && (!finishing || held); ++tries) std::this_thread::sleep_for(1ms);
        asking = std::async(std::launch::async, [request] { return request->getDelegate(); });
        answered = asking.wait_for(10s) == std::future_status::ready;
    }
    void requestDidFinished(QBHttpRequest* request) override {
        finishing = true;
        request->cancelRequest();
        Listener::requestDidFinished(request);
    }
    std::future<QBHttpRequestDelegate*> asking;
    std::atomic<int> reports = 0;
    std::atomic<bool> cancelled = false, finishing = false, answered = false, held = false;
};

class HttpRequest : public Downloads {
protected:
    ~HttpRequest() override { shutDown(); }  // before the listener goes

    QBHttpRequest* requestFor(const std::string& address) {
        return QBHttpRequest::requestWithURL(address, &listener);
    }

    QBHttpRequest* replacingAGoodFile(std::string_view page) {
        writeFile(target, "good");
        QBHttpRequest* request = requestFor(url(page));
        request->setFileSavePath(target);
        return request;
    }

    /// The body, or nothing when the request failed.
    std::optional<std::string> outcomeOf(Ref<QBHttpRequest> request) {
        listener.failures = listener.successes = 0;
        request->sendRequest();
        EXPECT_TRUE(eventually([&] { return listener.failures + listener.successes == 1; }));
        if (listener.failures) return std::nullopt;
        return request->getResponseData();
    }

    void expectTheGoodFileAlone() {
        EXPECT_TRUE(workersEnd());
        EXPECT_EQ(readFile(target), "good");
        EXPECT_THAT(writtenFiles(), ElementsAre("saved"));
    }

    /// Sends a request whose delegate takes its own lock in its first progress report, and does
    /// `meanwhile` holding that lock, as the frame thread of a game may.
    void heldUpInProgress(const std::function<void(QBHttpRequest*)>& meanwhile) {
        QBHttpRequest* request = QBHttpRequest::requestWithURL(url("/hello"), &locking);
        const std::lock_guard held{locking.mine};
        request->sendRequest();
        ASSERT_TRUE(eventually([&] { return locking.heldUp.load(); }));
        meanwhile(request);
    }

    Listener listener;
    LockingListener locking;
    const std::string target = dataFolder().pathOf("saved");
};

TEST_F(HttpRequest, DeliversAnyBodyAndFollowsRedirects) {
    const Ref request = requestFor(url("/hello"));
    EXPECT_EQ(outcomeOf(request), "hello");
    EXPECT_EQ(listener.starts, 1);
    EXPECT_EQ(request->getCurrentProgress(), 1.0);
    EXPECT_EQ(outcomeOf(request), "hello") << "sent again, it starts from nothing";

    EXPECT_EQ(outcomeOf(requestFor(url("/redirect"))), "hello");
    EXPECT_EQ(outcomeOf(requestFor(url("/nowhere"))), "no such page");
    EXPECT_EQ(outcomeOf(requestFor(url("/chunked"))), "half");
    EXPECT_EQ(outcomeOf(requestFor(url("/boundless"))), std::nullopt) << "but not a body cut short";
}

TEST_F(HttpRequest, GivesUpOnARedirectLoop) {
    EXPECT_EQ(outcomeOf(requestFor(url("/loop"))), std::nullopt);
    EXPECT_EQ(loops, 31);
}

TEST_F(HttpRequest, PostsItsFieldsOnlyWhenAskedTo) {
    const Ref request = requestFor(url("/echo"));
    request->putPostField("a[]", "1 & 2");
    request->putPostField("b", "x");
    EXPECT_EQ(outcomeOf(request), "GET ");
    request->setIsPostMethod(true);
    EXPECT_EQ(outcomeOf(request), "POST a[]=1%20%26%202&b=x");
    request->setPostData("");
    EXPECT_EQ(outcomeOf(request), "GET ");
}

TEST_F(HttpRequest, SavesToAFile) {
    EXPECT_EQ(outcomeOf(replacingAGoodFile("/picture")), "");
    EXPECT_EQ(readFile(target), picture);
    EXPECT_THAT(writtenFiles(), ElementsAre("saved"));
}

TEST_F(HttpRequest, ATimeOutABodyCutShortOrAnErrorPageFailsAndLeavesTheOldFile) {
    for (const char* page : {"/held", "/cut", "/boundless", "/nowhere", "/broken"}) {
        QBHttpRequest* request = replacingAGoodFile(page);
        request->setTimeout(1);
        EXPECT_EQ(outcomeOf(request), std::nullopt) << page;
        expectTheGoodFileAlone();
    }
}

TEST_F(HttpRequest, OnlyASuccessThatBringsABodyReplacesTheFile) {
    const std::pair<const char*, const char*> withoutContent[] = {
        {"no content", "/answer/204"},
        {"not modified", "/answer/304"},
        {"an empty page", "/answer/200"},
        {"moved to no content", "/answer/301?to=/answer/204"},
        {"found, but no Location", "/answer/302?body=elsewhere"},
        {"a choice of pages", "/answer/300?body=choose"},
    };
    for (const auto& [answer, page] : withoutContent) {
        EXPECT_EQ(outcomeOf(replacingAGoodFile(page)), std::nullopt) << answer;
        expectTheGoodFileAlone();
    }
    EXPECT_EQ(outcomeOf(replacingAGoodFile("/answer/203?body=fresh")), "");
    EXPECT_EQ(readFile(target), "fresh");
}

TEST_F(HttpRequest, FailsWhenTheFileCannotBeOpenedOrWritten) {
    QBHttpRequest* nowhere = requestFor(url("/hello"));
    nowhere->setFileSavePath(dataFolder().pathOf("no/such/folder"));
    EXPECT_EQ(outcomeOf(nowhere), std::nullopt);

    QBHttpRequest* request = replacingAGoodFile("/picture");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{8, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const auto outcome = outcomeOf(request);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(outcome, std::nullopt);
    expectTheGoodFileAlone();
}

TEST_F(HttpRequest, CancelledInMidTransferItSaysNothingAndLeavesTheOldFile) {
    QBHttpRequest* request = replacingAGoodFile("/held");
    request->sendRequest();
    request->sendRequest();
    ASSERT_TRUE(eventually([&] { return request->getCurrentProgress() > 0; }));
    request->cancelRequest();
    release();

    expectTheGoodFileAlone();
    EXPECT_EQ(listener.starts, 1);
    EXPECT_EQ(listener.failures + listener.successes, 0);
}

TEST_F(HttpRequest, ADelegateMayTakeALockOfItsOwnInAProgressReport) {
    // Whoever holds that lock may use the request meanwhile, though not cancel it.
    heldUpInProgress([&](QBHttpRequest* request) {
        EXPECT_EQ(request->getDelegate(), &locking);
        request->sendRequest();  // nothing, while the worker runs
    });
    EXPECT_TRUE(eventually([&] { return locking.successes == 1 && workersEnd(); }));
    EXPECT_TRUE(locking.gotTheLock);
    EXPECT_EQ(locking.starts, 1);
}

TEST_F(HttpRequest, NoReportIsUnderWayOnceACancelOrANewDelegateHasReturned) {
    const std::pair<const char*, void (*)(QBHttpRequest*)> ways[] = {
        {"cancelled", [](QBHttpRequest* request) { request->cancelRequest(); }},
        {"delegate taken away", [](QBHttpRequest* request) { request->setDelegate(nullptr); }},
    };
    for (const auto& [way, act] : ways) {
        std::atomic<bool> acting = false;
        auto* lingering = new LingeringListener{acting};
        QBHttpRequest* request = QBHttpRequest::requestWithURL(url("/hello"), lingering);
        request->sendRequest();
        ASSERT_TRUE(eventually([&] { return lingering->entered.load(); })) << way;
        acting = true;
        act(request);
        EXPECT_EQ(lingering->underWay, 0) << way;
        EXPECT_EQ(lingering->lingered, 50) << way;
        delete lingering;  // a report still under way would now be made to freed memory
        EXPECT_TRUE(workersEnd()) << way;
    }
}

TEST_F(HttpRequest, CancelledInItsOwnReportAndSentAgainItDoesNotWaitForTheCancelledWorker) {
    locking.first = [](QBHttpRequest* request) { request->cancelRequest(); };
    heldUpInProgress([&](QBHttpRequest* request) {
        request->sendRequest();
        EXPECT_TRUE(eventually([&] { return locking.successes == 1; }))
            << "the new transfer waited for the cancelled worker";
    });
    EXPECT_TRUE(workersEnd());
    EXPECT_TRUE(locking.gotTheLock);
    EXPECT_EQ(locking.starts, 2);
    EXPECT_EQ(locking.failures, 0) << "the cancelled worker says nothing";
}

TEST_F(HttpRequest, CancelledInItsOutcomeReportItWaitsForAnOlderReportWithoutHoldingItUp) {
    OverlappingListener overlapping;
    QBHttpRequest* request = QBHttpRequest::requestWithURL(url("/hello"), &overlapping);
    request->sendRequest();
    ASSERT_TRUE(eventually([&] { return overlapping.cancelled.load(); }));
    request->sendRequest();
    EXPECT_TRUE(eventually([&] { return overlapping.successes == 1; }));
    EXPECT_TRUE(overlapping.answered) << "the outcome report kept the request to itself while it waited";
    overlapping.asking.wait();
    EXPECT_TRUE(workersEnd());
    EXPECT_EQ(overlapping.failures, 0);
}

TEST_F(HttpRequest, SentAgainWhileItsCancellingOutcomeReportWaitsTheNewTransferGoesOn) {
    OverlappingListener overlapping;
    overlapping.held = true;
    QBHttpRequest* request = QBHttpRequest::requestWithURL(url("/hello"), &overlapping);
    request->sendRequest();
    ASSERT_TRUE(eventually([&] { return overlapping.cancelled.load(); }));
    request->sendRequest();
    ASSERT_TRUE(eventually([&] { return overlapping.finishing.load(); }));
    // The outcome report lets go of the request while its cancel waits for the older report, so this
    // starts a new transfer; held, so that it cannot end before the outcome report does.
    request->setRequestURL(url("/held"));
    request->sendRequest();
    overlapping.held = false;
    ASSERT_TRUE(eventually([&] { return overlapping.successes == 1; }));
    release();
    ASSERT_TRUE(eventually([&] { return overlapping.successes == 2; }))
        << "the end of the older outcome report silenced the new transfer";
    EXPECT_EQ(request->getResponseData(), picture);
    overlapping.asking.wait();
    EXPECT_TRUE(workersEnd());
    EXPECT_EQ(overlapping.failures, 0);
}

TEST_F(HttpRequest, SentAgainRightAfterItReportedAFrameNeverWaitsForTheNewTransfer) {
    // No frame may run between the report and the second send: a frame would let the first worker go.
    const auto withoutFrames = [](const std::function<bool()>& condition) {
        for (int tries = 0; tries < 30'000 && !condition(); ++tries) std::this_thread::sleep_for(1ms);
        return condition();
    };
    QBHttpRequest* request = requestFor(url("/hello"));
    request->setTimeout(20);
    request->sendRequest();
    ASSERT_TRUE(withoutFrames([&] { return listener.successes == 1; }));
    request->setRequestURL(url("/held"));
    request->sendRequest();
    ASSERT_TRUE(withoutFrames([&] { return heldTransfers == 1; }));

    stage().runFrame();
    EXPECT_EQ(listener.failures + listener.successes, 1) << "the frame waited for the held transfer";
    release();
    EXPECT_TRUE(eventually([&] { return listener.successes == 2; }));
    EXPECT_EQ(request->getResponseData(), picture);
}

TEST_F(HttpRequest, ReadsNoLocalFileNorFollowsARedirectToOne) {
    const std::string local = "file://" + (folder.path() / "outside.png").string();
    for (const std::string& address : {local, url("/away?to=" + QBUrlEncoding::encoding(local))}) {
        EXPECT_EQ(outcomeOf(requestFor(address)), std::nullopt) << address;
    }
    EXPECT_EQ(outcomeOf(requestFor(url("/away?to=" + QBUrlEncoding::encoding(url("/hello"))))), "hello");
}

TEST_F(HttpRequest, ReadsThePackageAtOnceButNothingOutsideIt) {
    QBHttpRequest* request = requestFor("bundle://own.png");
    request->sendRequest();
    EXPECT_EQ(listener.successes, 1);
    EXPECT_EQ(request->getResponseData(), package().read("own.png"));

    const std::string outside = folder.path() / "outside.png";
    for (const std::string& path : std::vector<std::string>{"", "none.png", "../outside.png", outside}) {
        EXPECT_EQ(outcomeOf(requestFor("bundle://" + path)), std::nullopt) << path;
    }
}

}  // namespace
