/*
 * Serves a small folder through a StaticSite module beside the time endpoint and checks what a
 * browser would see: types, index files, refusals, compression and revalidation. The fixture
 * builds the folder anew for each test and starts a server on it, and tests may write further
 * files while it runs. Its client leaves bodies as they came over the wire; tests that need the
 * unpacked content make a second client.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

#include "platform/server/Gzip.h"
#include "platform/server/LocalServer.h"
#include "platform/server/StaticSite.h"
#include "platform/server/TimeEndpoint.h"
#include "tests/support/TestWorld.h"

namespace LocalServices {
namespace {

namespace fs = std::filesystem;

// Creates missing folders and replaces an existing file. Binary mode keeps the bytes as given, and
// the stream closes with the statement, so a request made next sees the whole text.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A site beside a file it must never hand out, reachable only by climbing or through a link.
class StaticSiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    site = temp.path() / "site";
    Write(site / "index.html", "<p>home</p>");
    Write(site / "sub" / "index.html", "<p>sub</p>");
    // The length is given because the text starts with a null byte, which would otherwise end it
    // at once; with the 4000 letters the file has 4004 bytes.
    Write(site / "game.wasm", std::string("\0asm", 4) + std::string(4000, 'w'));
    Write(site / "game.js", "var x = 1;");
    Write(site / ".hidden", "hidden");
    Write(temp.path() / "secret.txt", "SECRET");
    // The link itself lies inside the site, so a check of the requested name alone would let it
    // through.
    fs::create_symlink(temp.path() / "secret.txt", site / "link-out");
    auto staticSite = std::make_unique<StaticSite>();
    // The folder is set before the module is moved into the list, after which this pointer is
    // empty.
    staticSite->folder = site;
    std::vector<std::unique_ptr<ServerModule>> modules;
    modules.push_back(std::make_unique<TimeEndpoint>());
    modules.push_back(std::move(staticSite));
    ServerConfig config;
    config.port = 0;
    config.now = [] { return std::int64_t{1234}; };
    server = std::make_unique<LocalServer>(config, std::move(modules));
    ASSERT_TRUE(server->Start());
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    client->set_read_timeout(5, 0);
    // Without this the client would unpack gzip itself, and the sizes compared below would be
    // those of the unpacked text.
    client->set_decompress(false);
  }

  // Names the encoding in each request, so what the client library would offer by itself plays no
  // part; identity asks for the plain file.
  httplib::Result Get(const std::string& path, const std::string& encoding = "identity") {
    return client->Get(path, httplib::Headers{{"Accept-Encoding", encoding}});
  }

  // Declared first and so destroyed last: the folder outlives the server that reads from it.
  Testing::TempDir temp;
  fs::path site;
  std::unique_ptr<LocalServer> server;
  std::unique_ptr<httplib::Client> client;
};

struct Served {
  const char* path;
  const char* body;
  const char* type;
};

TEST_F(StaticSiteTest, ServesFilesWithTheirTypesAndAFoldersIndex) {
  // A query string does not change which file is found. "/sub" without its slash is answered
  // directly with the index; the client does not follow redirects, so a redirect would fail the
  // status check.
  for (const Served& c : {Served{"/", "<p>home</p>", "text/html; charset=utf-8"},
                          Served{"/index.html?level=3", "<p>home</p>", "text/html; charset=utf-8"},
                          Served{"/sub/", "<p>sub</p>", "text/html; charset=utf-8"},
                          Served{"/sub", "<p>sub</p>", "text/html; charset=utf-8"},
                          Served{"/game.js", "var x = 1;", "text/javascript; charset=utf-8"}}) {
    auto response = Get(c.path);
    ASSERT_TRUE(response) << c.path;
    EXPECT_EQ(response->status, 200) << c.path;
    EXPECT_EQ(response->body, c.body) << c.path;
    EXPECT_EQ(response->get_header_value("Content-Type"), c.type) << c.path;
  }
  auto wasm = Get("/game.wasm");
  ASSERT_TRUE(wasm);
  EXPECT_EQ(wasm->get_header_value("Content-Type"), "application/wasm");
  EXPECT_EQ(wasm->body.size(), 4004u);
}

TEST_F(StaticSiteTest, NothingOutsideTheFolderOrHiddenIsServed) {
  // The climbing paths come plain, with %2e for a dot, with %2f for a slash and with a backslash;
  // %00 puts a null byte before a name that exists. A hidden file gets the same status as a
  // missing one, so the status does not reveal that it is there.
  for (const char* path : {"/../secret.txt", "/%2e%2e/secret.txt", "/sub/..%2f..%2fsecret.txt", "/sub/../../secret.txt",
                           "/link-out", "/.hidden", "/missing.js", "/..", "/sub/%00index.html", "/..\\secret.txt"}) {
    auto response = Get(path);
    ASSERT_TRUE(response) << path;
    EXPECT_EQ(response->status, 404) << path;
    EXPECT_EQ(response->body.find("SECRET"), std::string::npos) << path;
  }
}

TEST_F(StaticSiteTest, FilesGoGzippedOnceOnlyToAClientThatAcceptsIt) {
  Write(site / "long.js", std::string(3000, ';'));
  for (const char* path : {"/game.wasm", "/long.js"}) {
    auto plain = Get(path);
    // Brotli is offered with the higher weight, yet the answer must be gzip.
    auto packed = Get(path, "br, gzip;q=0.8");
    ASSERT_TRUE(plain && packed) << path;
    EXPECT_FALSE(plain->has_header("Content-Encoding")) << path;
    EXPECT_EQ(packed->get_header_value("Content-Encoding"), "gzip") << path;
    // Vary tells caches to keep the packed and the plain answer apart.
    EXPECT_EQ(packed->get_header_value("Vary"), "Accept-Encoding") << path;
    // The files are one character repeated, so they shrink far below a tenth: the 3000 bytes of
    // long.js must come as fewer than 300.
    EXPECT_LT(packed->body.size(), plain->body.size() / 10) << path;
    // Decompressed once, it is the file itself (a second layer of compression would show here).
    httplib::Client unpacking("127.0.0.1", server->Port());
    // This client unpacks by itself, but only one layer.
    auto unpacked = unpacking.Get(path, httplib::Headers{{"Accept-Encoding", "br, gzip"}});
    ASSERT_TRUE(unpacked) << path;
    EXPECT_EQ(unpacked->body, plain->body) << path;
  }
}

// A browser offers brotli too; the script must come back gzipped once, from the cache (the
// library's own per-request brotli took 0.7 s for the game's script), and unpack to the file.
TEST_F(StaticSiteTest, TheScriptGoesGzippedOnceWhenTheBrowserAlsoOffersBrotli) {
  Write(site / "big.js", std::string(200000, 'j'));
  auto packed = Get("/big.js", "gzip, deflate, br");
  ASSERT_TRUE(packed);
  EXPECT_EQ(packed->get_header_value("Content-Encoding"), "gzip");
  httplib::Client unpacking("127.0.0.1", server->Port());
  auto unpacked = unpacking.Get("/big.js", httplib::Headers{{"Accept-Encoding", "gzip, deflate, br"}});
  ASSERT_TRUE(unpacked);
  EXPECT_EQ(unpacked->body, std::string(200000, 'j'));
}

// A file far larger than the game's own goes plain, from the disk a piece at a time (never whole
// in memory): the bytes that arrive are the file's, whatever the client accepts.
TEST_F(StaticSiteTest, AVeryLargeFileArrivesWholeAndPlain) {
  std::string text;
  // Builds just over 17 MiB of numbered lines. No two lines are alike, so a piece sent twice, left
  // out or out of order would change the text.
  for (int i = 0; text.size() < (std::size_t{17} << 20); ++i) text += "var n" + std::to_string(i) + ";\n";
  Write(site / "large.js", text);
  for (const char* encoding : {"identity", "gzip"}) {
    auto answer = Get("/large.js", encoding);
    ASSERT_TRUE(answer) << encoding;
    EXPECT_FALSE(answer->has_header("Content-Encoding")) << encoding;
    // The full length is announced up front, so a client can tell a cut-off answer from a whole
    // one.
    EXPECT_EQ(answer->get_header_value("Content-Length"), std::to_string(text.size())) << encoding;
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 17 MiB.
    EXPECT_TRUE(answer->body == text) << encoding;
  }
}

// The page's service worker fills its cache from what the browser already holds: a file asked
// again with its validators comes back as a bodiless 304, plain or gzipped, until it changes.
TEST_F(StaticSiteTest, AFileAskedAgainWithItsValidatorsIsNotSentTwice) {
  // Each round takes its validators from an answer in the same encoding it then asks for again.
  for (const char* encoding : {"identity", "gzip"}) {
    auto first = Get("/game.wasm", encoding);
    ASSERT_TRUE(first);
    std::string tag = first->get_header_value("ETag");
    std::string date = first->get_header_value("Last-Modified");
    ASSERT_FALSE(tag.empty());
    ASSERT_TRUE(date.ends_with(" GMT")) << date;
    // no-cache lets a browser keep the file but makes it ask again before each use.
    EXPECT_EQ(first->get_header_value("Cache-Control"), "no-cache");
    struct Case {
      // An empty string here means that the header is not sent.
      std::string ifNoneMatch, ifModifiedSince;
      int status;
    };
    // substr(2) takes the W/ off a weak tag, and the bare tag must still match; so must a tag that
    // stands second in a list, and a star. A tag that does not match gives 200 even beside a
    // matching date, because If-None-Match overrides If-Modified-Since. The 2001 date is older
    // than the file, so the file is sent.
    for (const Case& c : {Case{tag, "", 304}, Case{tag.substr(2), "", 304}, Case{"\"other\", " + tag, "", 304},
                          Case{"*", "", 304}, Case{"", date, 304}, Case{"\"other\"", "", 200},
                          Case{"\"other\"", date, 200}, Case{"", "Mon, 01 Jan 2001 00:00:00 GMT", 200}}) {
      httplib::Headers headers{{"Accept-Encoding", encoding}};
      if (!c.ifNoneMatch.empty()) headers.emplace("If-None-Match", c.ifNoneMatch);
      if (!c.ifModifiedSince.empty()) headers.emplace("If-Modified-Since", c.ifModifiedSince);
      auto again = client->Get("/game.wasm", headers);
      ASSERT_TRUE(again);
      EXPECT_EQ(again->status, c.status) << encoding << " " << c.ifNoneMatch << " " << c.ifModifiedSince;
      EXPECT_EQ(again->body.empty(), c.status == 304);
      // The tag comes with the 304 as well, so the browser can go on using it.
      EXPECT_EQ(again->get_header_value("ETag"), tag);
    }
  }
  auto before = Get("/game.js");
  ASSERT_TRUE(before);
  // The new text has 11 bytes against 10, so the two versions differ in size even if both were
  // written within one tick of the file clock.
  Write(site / "game.js", "var x = 22;");
  auto changed = client->Get("/game.js", httplib::Headers{{"If-None-Match", before->get_header_value("ETag")}});
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->status, 200);
  EXPECT_EQ(changed->body, "var x = 22;");
}

TEST_F(StaticSiteTest, TheEndpointsStillAnswerTheirOwnPaths) {
  auto response = Get("/timestamp.php");
  ASSERT_TRUE(response);
  // 1234 is the fixture's fixed clock: the site module, listed after the time endpoint, has not
  // taken over its path.
  EXPECT_EQ(response->body, "1234");
}

TEST(AcceptsGzipTest, ReadsTheHeadersListAndItsWeights) {
  struct Case {
    const char* header;
    bool accepts;
  };
  // A weight of zero means that the coding is refused, in either spelling. Names are compared
  // whole, without regard to case or surrounding spaces, so x-gzip2 does not count although it
  // contains gzip.
  for (const Case& c : {Case{"gzip", true}, Case{"br, gzip;q=0.8", true}, Case{" GZIP ", true}, Case{"*", true},
                        Case{"gzip;q=0", false}, Case{"gzip; q=0.0", false}, Case{"identity", false}, Case{"", false},
                        Case{"x-gzip2", false}, Case{"deflate, br", false}}) {
    EXPECT_EQ(AcceptsGzip(c.header), c.accepts) << c.header;
  }
}

}  // namespace
}  // namespace LocalServices
