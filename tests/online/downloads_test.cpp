// DownloadFile and the curl client against the content server: authentication, failures that
// must leave the game folder as it was, refused names, the indicators and the busy game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "online/content_fetch.h"
#include "online_fixture.h"

namespace mvx::test {
namespace {

const std::string kPicture = std::string(5000, 'p') + "fim";

TEST_F(OnlineTest, DownloadSendsTheGamesHeadersAndCredentials) {
  site.WriteRaw("sala.jpg", kPicture);
  ASSERT_TRUE(G().DownloadFile("sala.jpg"));
  EXPECT_EQ(folder.ReadRaw("sala.jpg"), kPicture);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/adv/vendaro/sala.jpg");
  EXPECT_EQ(requests[0].authorization, "Basic am9hbzpzM2dyM2Rv");  // joao:s3gr3do
  EXPECT_EQ(requests[0].userAgent, "Mozilla/3.0 (compatible; Indy Library)");
  EXPECT_EQ(requests[0].accept, "text/html, */*");
  EXPECT_EQ(requests[0].status, 200);
}

// Each case starts with an older copy in the game folder; none may touch it.
struct FailureCase {
  const char* what;
  void (*arrange)(OnlineTest& t);
};

class FailedDownload : public OnlineTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedDownload, LeavesTheLocalCopyAsItWas) {
  site.WriteRaw("sala.jpg", kPicture);
  folder.WriteRaw("sala.jpg", "copia antiga");
  GetParam().arrange(*this);
  EXPECT_FALSE(G().DownloadFile("sala.jpg"));
  EXPECT_EQ(folder.ReadRaw("sala.jpg"), "copia antiga");
  // Nothing half-written is left beside it either.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.Dir())) ++entries;
  EXPECT_EQ(entries, 1);
  EXPECT_FALSE(G().TransferBusy());
  EXPECT_EQ(G().View().Led, LedColour::Maroon);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedDownload,
    ::testing::Values(
        FailureCase{"WrongPassword", [](OnlineTest& fx) { fx.G().Senha = "errada"; }},
        FailureCase{"NoLogin", [](OnlineTest& fx) { fx.G().Login.clear(), fx.G().Senha.clear(); }},
        FailureCase{"NotFound",
                    [](OnlineTest& fx) { fx.server.SetFault("sala.jpg", content::Fault::NotFound); }},
        FailureCase{"CutMidway",
                    [](OnlineTest& fx) { fx.server.SetFault("sala.jpg", content::Fault::Cut); }},
        FailureCase{"Stalled",
                    [](OnlineTest& fx) { fx.server.SetFault("sala.jpg", content::Fault::Stall); }},
        FailureCase{"NoServer", [](OnlineTest& fx) { fx.server.Stop(); }}),
    [](const ::testing::TestParamInfo<FailureCase>& p) { return std::string(p.param.what); });

TEST_F(OnlineTest, WrongPasswordIsAnsweredWithAuthenticationRequired) {
  site.WriteRaw("sala.jpg", kPicture);
  G().Senha = "errada";
  EXPECT_FALSE(G().DownloadFile("sala.jpg"));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].status, 401);
}

TEST_F(OnlineTest, ACutTransferWithoutALocalCopyCreatesNoFile) {
  site.WriteRaw("sala.jpg", kPicture);
  server.SetFault("sala.jpg", content::Fault::Cut);
  EXPECT_FALSE(G().DownloadFile("sala.jpg"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Dir()));
}

TEST_F(OnlineTest, NamesOutsideTheGameFolderAreRefusedWithoutARequest) {
  site.WriteRaw("sala.jpg", kPicture);
  for (const char* name : {"../sala.jpg", "x/../../sala.jpg", "/tmp/sala.jpg", "C:sala.jpg", ""})
    EXPECT_FALSE(G().DownloadFile(name)) << name;
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(OnlineTest, ServerRefusesPathsOutsideItsFolder) {
  // Whatever a client sends: curl would tidy "..", so the encoded dots reach the server as such.
  site.WriteRaw("sala.jpg", kPicture);
  HttpRequest request;
  request.basicAuth = true;
  request.user = kLogin;
  request.password = kPassword;
  request.url = server.BaseUrl() + "%2E%2E/site/sala.jpg";
  EXPECT_EQ(http.Get(request, nullptr).status, 403);
  request.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/outra/sala.jpg";
  EXPECT_EQ(http.Get(request, nullptr).status, 404);
  request.url = server.BaseUrl() + "sala.jpg";
  EXPECT_EQ(http.Get(request, nullptr).status, 200);
}

TEST_F(OnlineTest, NameWithABlankDownloads) {
  site.WriteRaw("minha foto.jpg", kPicture);
  ASSERT_TRUE(G().DownloadFile("minha foto.jpg"));
  EXPECT_EQ(folder.ReadRaw("minha foto.jpg"), kPicture);
}

TEST_F(OnlineTest, IndicatorsFollowTheTransfer) {
  site.WriteRaw("sala.jpg", kPicture);
  ASSERT_TRUE(G().DownloadFile("sala.jpg"));
  const auto& f = Frames();
  const auto size = static_cast<std::int64_t>(kPicture.size());
  ASSERT_GE(f.size(), 6u);

  // The request starts: aqua; the body begins: lime, bar from 0 to the expected size.
  EXPECT_EQ(f[0].part, ViewPart::Transfer);
  EXPECT_EQ(f[0].led, LedColour::Aqua);
  EXPECT_EQ(f[1].led, LedColour::Lime);
  EXPECT_EQ(f[1].g1Max, size);
  EXPECT_EQ(f[1].g1Position, 0);
  // Data: red, the bar climbs to the whole size, "Baixando..." shown once.
  std::int64_t last = 0;
  int downloading = 0;
  std::size_t i = 2;
  for (; i < f.size() && (f[i].led == LedColour::Red); ++i) {
    if (f[i].part == ViewPart::Status) {
      ++downloading;
      EXPECT_EQ(f[i].status, "Baixando...");
    } else {
      EXPECT_GE(f[i].g1Position, last);
      last = f[i].g1Position;
    }
  }
  EXPECT_EQ(last, size);
  EXPECT_EQ(downloading, 1);
  // The end: bar back to 0, caption empty, maroon.
  ASSERT_LT(i, f.size());
  EXPECT_EQ(f.back().led, LedColour::Maroon);
  EXPECT_EQ(f.back().g1Position, 0);
  EXPECT_EQ(f.back().status, "");
  EXPECT_EQ(G().View().Status, "");
}

TEST_F(OnlineTest, TheGameDropsEveryEventWhileATransferHoldsIt) {
  site.WriteRaw("sala.jpg", kPicture);
  int tried = 0;
  int ran = 0;
  host.events.onPump = [&] {
    ++tried;
    EXPECT_TRUE(G().TransferBusy());
    EXPECT_FALSE(G().HandleEvent([&] { ++ran; }));
    // A second transfer cannot start inside the first.
    EXPECT_FALSE(G().DownloadFile("sala.jpg"));
  };
  ASSERT_TRUE(G().DownloadFile("sala.jpg"));
  EXPECT_GE(tried, 1);  // the pump before the request, at least
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(server.RequestsFor("sala.jpg"), 1);

  host.events.onPump = nullptr;
  EXPECT_FALSE(G().TransferBusy());
  EXPECT_TRUE(G().HandleEvent([&] { ++ran; }));
  EXPECT_EQ(ran, 1);
}

TEST_F(OnlineTest, TheStopButtonEndsATransferInProgress) {
  site.WriteRaw("sala.jpg", kPicture);
  folder.WriteRaw("sala.jpg", "copia antiga");
  server.SetFault("sala.jpg", content::Fault::Stall);
  // Only the abort can end this transfer.
  http.timeouts.stallMs = 0;
  bool requested = false;
  host.events.onPump = [&] {
    // The first pump comes before the request is sent; press the button once it is under way.
    if (requested) http.Abort();
    requested = true;
  };
  EXPECT_FALSE(G().DownloadFile("sala.jpg"));
  EXPECT_EQ(folder.ReadRaw("sala.jpg"), "copia antiga");
  EXPECT_EQ(G().View().Led, LedColour::Maroon);
  EXPECT_FALSE(G().TransferBusy());

  // The button pressed while nothing runs does not spoil the next transfer.
  server.ClearFault("sala.jpg");
  host.events.onPump = nullptr;
  http.Abort();
  EXPECT_TRUE(G().DownloadFile("sala.jpg"));
}

TEST_F(OnlineTest, ClientReportsWhyATransferFailed) {
  site.WriteRaw("sala.jpg", kPicture);
  HttpRequest request;
  request.url = server.BaseUrl() + "sala.jpg";
  EXPECT_EQ(http.Get(request, nullptr).status, 401);  // no credentials sent

  request.basicAuth = true;
  request.user = kLogin;
  request.password = kPassword;
  server.SetFault("sala.jpg", content::Fault::Stall);
  const HttpResponse stalled = http.Get(request, nullptr);
  EXPECT_FALSE(stalled.ok);
  EXPECT_TRUE(stalled.body.empty());
  EXPECT_NE(stalled.error.find("no data"), std::string::npos) << stalled.error;

  server.SetFault("sala.jpg", content::Fault::Cut);
  const HttpResponse cut = http.Get(request, nullptr);
  EXPECT_FALSE(cut.ok);
  EXPECT_TRUE(cut.body.empty());
}

}  // namespace
}  // namespace mvx::test
