// The mvx tool reports the suggestion lines and draws text as the game does, with no display.
#include <gtest/gtest.h>

#include "mvx/mini_json.h"
#include "mvx/tool_runner.h"

namespace mvx::test {
namespace {

// The script writes text both before and after the suggestions and the message, so the report
// shows text drawing running with no display.
TEST(MvxRun, ReportsSuggestionsAndDrawsTextWithoutADisplay) {
  GameFolder folder;
  folder.Script("inicio", {"sombra 1,1,FFFFFF", "tfont= 12,B,$FF,arial", std::string("print 10,10,Olá"_w),
                           "display 10,10,Agora", "sgt= 1,Ir ao norte", "sgt# 1,norte.scpt",
                           "sgt= 3,Olhar", "msg= pronto"});
  // The tool runs on the folder and its base name. A non-zero exit prints the tool's error output.
  const ToolResult r = RunTool({"run", folder.Dir().string(), "--base", folder.Base()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const Json j = Json::Parse(r.out);
  const Json& sg = j["suggestions"];
  ASSERT_EQ(sg["captions"].size(), 3u);
  EXPECT_EQ(sg["captions"][0].string, "Ir ao norte");
  EXPECT_EQ(sg["captions"][1].string, "");
  EXPECT_EQ(sg["captions"][2].string, "Olhar");
  ASSERT_EQ(sg["scripts"].size(), 3u);
  // The report keeps the script name as written, with its extension.
  EXPECT_EQ(sg["scripts"][0].string, "norte.scpt");
  EXPECT_EQ(sg["scripts"][2].string, "");
  EXPECT_EQ(j["message"][0].string, "pronto") << "the run went past the text lines";
  EXPECT_EQ(j["errors"].size(), 0u);
}

}  // namespace
}  // namespace mvx::test
