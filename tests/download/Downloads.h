// The ground that the download tests stand on: a web server on loopback, a package and a writable
// folder of their own, and a stage whose frames run while a test waits.
#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <future>

#include "Classes/Prelude.h"
#include "Classes/toolkit/support/download/QBHttpRequest.h"
#include "host/headless/TemporaryFolder.h"

namespace httplib {
class Server;
}

/// Counts what a request says.
struct Listener : QBSupports::QBHttpRequestDelegate {
    void requestDidStarted(QBSupports::QBHttpRequest*) override { ++starts; }
    void requestDidFailed(QBSupports::QBHttpRequest*) override { ++failures; }
    void requestDidFinished(QBSupports::QBHttpRequest*) override { ++successes; }
    std::atomic<int> starts = 0, failures = 0, successes = 0;
};

class Downloads : public testing::Test {
protected:
    static constexpr Size kWebPicture{20, 10};
    static constexpr Size kPackagePicture{4, 4};

    Downloads();
    ~Downloads() override;

    /// The pages: /hello, /picture, /echo, /redirect, /loop, /cut (half a body), /boundless (four bytes
    /// under a length too large to count), /chunked (four bytes in chunks, under a length that does not
    /// count), /held (a picture whose second half waits for `release`), /away?to=URL (a redirect there),
    /// /broken (a server error), /answer/STATUS?body=TEXT&to=URL (that status, with that body and Location,
    /// each only when given). Any other is not found. Every error answer says "no such page".
    std::string url(std::string_view page) const { return fmt::format("http://127.0.0.1:{}{}", port, page); }
    void release() { released = true; }

    /// Runs frames until it holds; false if that takes unreasonably long.
    static bool eventually(const std::function<bool()>& condition);
    /// Waits until every worker has ended and been let go.
    bool workersEnd();
    std::vector<std::string> writtenFiles() const;

    host::TemporaryFolder folder;
    std::string picture;
    std::atomic<int> loops = 0;
    std::atomic<int> heldTransfers = 0;

private:
    void addPages();

    std::unique_ptr<httplib::Server> server;
    std::future<bool> serving;
    std::atomic<bool> released = false;
    int port = 0;
    std::size_t objectsAtRest = 0;
};
