/*
 * Sets up and takes down the surroundings of one test and serves its pages from a thread of its
 * own. The constructor fills the folders, runs a first frame, notes how many objects are alive,
 * and then starts the server. Waiting is done by `eventually`, which runs frames between its
 * checks, and `workersEnd` uses it to wait until the number of live objects is back at the noted
 * one. Test and server threads share the atomic counters and `released`, while `picture` is set
 * before the server starts and then only read.
 */
#include "tests/download/Downloads.h"

#include <httplib.h>

#include <limits>

using namespace std::chrono_literals;

namespace {

// Pictures have two pixels to a point, so 20 x 10 points become a PNG of 40 x 20 pixels.
std::string pngOf(Size points) {
    return *Image(static_cast<int>(2 * points.width), static_cast<int>(2 * points.height))
                .encodePng(Image::Alpha::drop);
}

}  // namespace

Downloads::Downloads() : picture(pngOf(kWebPicture)), server(std::make_unique<httplib::Server>()) {
    // Keeps requests to the loopback server from going through a proxy set in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    const auto package = folder.path() / "package";
    std::filesystem::create_directory(package);
    std::filesystem::create_directory(folder.path() / "data");
    engine::package().setFolder(package);
    dataFolder().open(folder.path() / "data");
    // The last one lies beside the package folder, for tests that try to reach out of the package.
    for (const char* name : {"package/wait.png", "package/sorry.png", "package/own.png", "outside.png"}) {
        writeFile(folder.path() / name, pngOf(kPackagePicture));
    }

    stage().setPaintsFrames(false);
    stage().push(Scene::create());
    stage().runFrame();
    // Counted after a frame with the scene in place, so that the stage's own objects are part of
    // it. Taken earlier, the count would be too low for `workersEnd` to reach again.
    objectsAtRest = Object::liveCount();

    addPages();
    // Binding comes before the thread starts, so the port is known to `url` before any test asks
    // for it.
    port = server->bind_to_any_port("127.0.0.1");
    serving = std::async(std::launch::async, [this] { return server->listen_after_bind(); });
    eventually([this] { return server->is_running(); });
}

// The order matters: a held page loops until it is released, and its worker and server thread
// could not end before that. The server's thread is waited for last, since its handlers use this
// object's members.
Downloads::~Downloads() {
    release();
    shutDown();
    server->stop();
    serving.wait();
}

void Downloads::addPages() {
    using httplib::Request, httplib::Response, httplib::DataSink;
    const auto echo = [](const Request& in, Response& out) {
        out.set_content(in.method + " " + in.body, "text/plain");
    };
    server->Get("/echo", echo).Post("/echo", echo);
    server->Get("/hello", [](const Request&, Response& out) { out.set_content("hello", "text/plain"); });
    server->Get("/picture", [this](const Request&, Response& out) { out.set_content(picture, "image/png"); });
    server->Get("/redirect", [](const Request&, Response& out) { out.set_redirect("/hello"); });
    server->Get("/away",
                [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
    // Counts the requests themselves, so a client that follows 30 redirects before giving up
    // leaves 31 here.
    server->Get("/loop", [this](const Request&, Response& out) {
        ++loops;
        out.set_redirect("/loop");
    });
    // Promises 100 bytes, sends 4 and then breaks off, so the client sees a body cut short.
    server->Get("/cut", [](const Request&, Response& out) {
        out.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    });
    server->Get("/boundless", [](const Request&, Response& out) {
        // Announces more than any length can count, and sends four bytes.
        out.set_content_provider(std::numeric_limits<std::size_t>::max(), "text/plain",
                                 [](std::size_t, std::size_t, DataSink& sink) {
                                     sink.write("half", 4);
                                     return false;
                                 });
    });
    server->Get("/chunked", [](const Request&, Response& out) {
        out.set_header("Content-Length", "100");  // which does not count for a body in chunks
        out.set_chunked_content_provider("text/plain", [](std::size_t, DataSink& sink) {
            sink.write("half", 4);
            sink.done();
            return true;
        });
    });
    server->Get("/broken", [](const Request&, Response& out) { out.status = 500; });
    // The status comes from the path and the rest from the query: /answer/301?to=/answer/204
    // answers 301 with /answer/204 as its Location.
    server->Get(R"(/answer/(\d+))", [](const Request& in, Response& out) {
        out.status = std::stoi(in.matches[1]);
        if (in.has_param("to")) out.set_header("Location", in.get_param_value("to"));
        if (in.has_param("body")) out.set_content(in.get_param_value("body"), "text/plain");
    });
    server->Get("/held", [this](const Request&, Response& out) {
        out.set_content_provider(picture.size(), "image/png",
                                 [this](std::size_t, std::size_t, DataSink& sink) {
                                     // An odd size loses nothing: 101 bytes go out as 50 and 51.
                                     // The count goes up after the first half is written, so a
                                     // test that sees it knows the transfer has begun. Once
                                     // released, later requests for this page run straight
                                     // through.
                                     const std::size_t half = picture.size() / 2;
                                     sink.write(picture.data(), half);
                                     ++heldTransfers;
                                     while (!released) std::this_thread::sleep_for(1ms);
                                     return sink.write(picture.data() + half, picture.size() - half);
                                 });
    });
    server->set_error_handler(
        [](const Request&, Response& out) { out.set_content("no such page", "text/plain"); });
    // Small pieces, such as the four bytes of /cut, then go out at once instead of waiting to be
    // joined with more.
    server->set_tcp_nodelay(true);
}

// The condition is checked before the first frame, so one that already holds costs no frame. With
// a sleep of at least 1 ms a try, giving up takes 30 seconds or more.
bool Downloads::eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 30'000; ++tries) {
        if (condition()) return true;
        stage().runFrame();
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

bool Downloads::workersEnd() {
    return eventually([this] {
        // Pictures kept only by the cache count as live objects too, and would hold the number
        // above the one at rest. So would a reference that the test itself still keeps.
        pictures().purgeUnused();
        return Object::liveCount() == objectsAtRest;
    });
}

// Gives bare names from the top of the data folder, in no particular order.
std::vector<std::string> Downloads::writtenFiles() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator{folder.path() / "data"}) {
        names.push_back(file.path().filename());
    }
    return names;
}
