// mvx play: starts the game of a folder as mvx run does and plays it from standard input, one
// line per event of the game window; shows the state after each, or checks it against a
// transcript.
#include <unistd.h>

#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "commands.h"
#include "game/cp1252.h"
#include "game_session.h"
#include "json_writer.h"
#include "parser/messages.h"
#include "parser/phrase_parser.h"
#include "plain_io.h"
#include "play_display.h"
#include "play_input.h"
#include "state_json.h"
#include "transcript.h"

namespace mvx::tool {

namespace {

class Player {
 public:
  Player(GameSession& session, bool json, const Transcript* transcript)
      : session_(session), game_(session.GetGame()), json_(json), transcript_(transcript) {}

  // Plays standard input to its end. Answers the exit code.
  int Play() {
    if (!Report(0, std::nullopt)) return 1;
    const bool prompt = !json_ && !transcript_ && ::isatty(STDIN_FILENO);
    std::string line;
    int step = 0;
    bool first = true;
    while (true) {
      if (prompt) std::cout << "> " << std::flush;
      if (!std::getline(std::cin, line)) break;
      if (line.ends_with('\r')) line.pop_back();
      // Walkthroughs saved by some editors begin with a byte order mark.
      if (first && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
      first = false;
      const PlayInput input = ParsePlayInput(line);
      if (input.kind == PlayInput::Kind::Comment) continue;
      ++step;
      if (transcript_ && !InputExpected(step, line)) return 1;
      if (!Handle(input, line)) {
        if (transcript_) return 1;
        refused_ = true;
        continue;
      }
      if (!Report(step, line)) return 1;
    }
    if (!transcript_) return refused_ ? 1 : 0;
    const auto& steps = transcript_->Steps();
    if (static_cast<std::size_t>(step) < steps.size()) {
      const TranscriptBlock& next = steps[static_cast<std::size_t>(step)];
      std::cerr << "mvx play: a entrada acabou no passo " << step << "; a transcrição espera mais "
                << steps.size() - static_cast<std::size_t>(step) << " (linha " << next.fileLine
                << ": > " << next.input << ")\n";
      return 1;
    }
    (json_ ? std::cerr : std::cout)
        << "mvx play: transcrição conferida: " << step << (step == 1 ? " passo" : " passos")
        << (transcript_->Start() ? " e o início" : "") << ", todas as mensagens iguais\n";
    return 0;
  }

 private:
  // Runs one event. Answers false when the line was refused (reported on stderr).
  bool Handle(const PlayInput& input, const std::string& line) {
    switch (input.kind) {
      case PlayInput::Kind::Comment:
        return true;
      case PlayInput::Kind::Bad:
        std::cerr << "mvx play: " << input.error << "\n";
        return false;
      case PlayInput::Kind::Suggestion:
        game_.HandleEvent([this, &input] { Sg1MouseDown(game_, input.suggestion, [] {}); });
        return true;
      case PlayInput::Kind::Timer1:
        session_.TickTimer1(input.ticks);
        return true;
      case PlayInput::Kind::Timer2:
        session_.TickTimer2(input.ticks);
        return true;
      case PlayInput::Kind::Phrase:
        break;
    }
    const Cp1252Result phrase = Utf8ToCp1252Strict(line);
    if (!phrase.text) {
      std::cerr << "mvx play: a frase tem um caractere que o Windows-1252 não representa: " << line
                << "\n";
      return false;
    }
    // As Enter in the phrase box: the box's text is the phrase the parser reads. Without a
    // notebook there is no Visor page to turn to.
    game_.MutableView().Frase = *phrase.text;
    game_.HandleEvent([this] { ProcessAction(game_, [] {}); });
    return true;
  }

  // The message boxes shown since the last report.
  std::span<const std::string> NewErrors() {
    const auto& all = session_.Host().view.errors;
    std::span<const std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(errorsReported_),
                                       all.end());
    errorsReported_ = all.size();
    return fresh;
  }

  // Shows the state after step `step` (0: the start) and checks it against the transcript.
  bool Report(int step, const std::optional<std::string>& input) {
    const std::span<const std::string> errors = NewErrors();
    if (json_) {
      JsonWriter j(true);
      j.BeginObject();
      j.Key("step");
      j.Int(step);
      if (input) {
        j.Key("input");
        j.String(*input);
      }
      WriteStateMembers(j, game_, errors);
      j.Key("frase");
      j.GameText(game_.View().Frase);
      WriteTrayMembers(j, game_);
      WriteObjectMembers(j, game_);
      j.EndObject();
      std::cout << j.Text() << std::flush;
    } else if (transcript_) {
      // Checking shows no state, but a failure is still something the author must see.
      for (const std::string& e : errors)
        std::cerr << "mvx play: passo " << step << ": Erro: " << Cp1252ToUtf8(e) << "\n";
    } else {
      std::cout << (step == 0 ? std::string("=== início") : "=== " + std::to_string(step) + "> " + *input)
                << "\n"
                << DescribeState(game_, errors) << "\n"
                << std::flush;
    }
    return !transcript_ || MessageExpected(step, input);
  }

  // Each input line must be the one the transcript's next block was written for.
  bool InputExpected(int step, const std::string& line) const {
    const auto& steps = transcript_->Steps();
    const auto at = static_cast<std::size_t>(step - 1);
    if (at >= steps.size()) {
      std::cerr << "mvx play: diferença no passo " << step << ": a entrada \"" << line
                << "\" vem depois do fim da transcrição\n";
      return false;
    }
    if (steps[at].input != line) {
      std::cerr << "mvx play: diferença no passo " << step << " (linha " << steps[at].fileLine
                << " da transcrição): a entrada é \"" << line << "\", a transcrição espera \""
                << steps[at].input << "\"\n";
      return false;
    }
    return true;
  }

  bool MessageExpected(int step, const std::optional<std::string>& input) const {
    const TranscriptBlock* block = nullptr;
    if (step == 0) {
      if (!transcript_->Start()) return true;
      block = &*transcript_->Start();
    } else {
      block = &transcript_->Steps()[static_cast<std::size_t>(step - 1)];
    }
    std::vector<std::string> actual;
    for (const std::string& line : game_.View().Message) actual.push_back(Cp1252ToUtf8(line));
    actual = WithoutTrailingBlanks(std::move(actual));
    if (actual == block->lines) return true;

    std::cerr << "mvx play: diferença no passo " << step;
    if (input) std::cerr << " (linha " << block->fileLine << " da transcrição): > " << *input;
    else std::cerr << " (o início)";
    std::cerr << "\n  esperado:\n";
    for (const std::string& l : block->lines) std::cerr << "    | " << l << "\n";
    if (block->lines.empty()) std::cerr << "    (nenhuma linha)\n";
    std::cerr << "  obtido:\n";
    for (const std::string& l : actual) std::cerr << "    | " << l << "\n";
    if (actual.empty()) std::cerr << "    (nenhuma linha)\n";
    return false;
  }

  GameSession& session_;
  Game& game_;
  bool json_;
  const Transcript* transcript_;
  std::size_t errorsReported_ = 0;
  bool refused_ = false;
};

}  // namespace

int RunPlay(const Subcommand& self, const Arguments& args) {
  SessionOptions options;
  if (const std::string error = ParseSessionOptions(args, options); !error.empty())
    return BadArguments(self, error);
  std::optional<Transcript> transcript;
  if (const auto path = args.Value("--expect")) {
    if (path->empty() || *path == "-")
      return BadArguments(self, "--expect lê um arquivo; a entrada padrão traz as entradas");
    const auto text = ReadInput(self.name, *path);
    if (!text) return 1;
    transcript = Transcript::Parse(*text);
  }

  GameSession session(std::move(options));
  if (!session.Start()) return 1;
  Player player(session, args.Flag("--json"), transcript ? &*transcript : nullptr);
  return player.Play();
}

}  // namespace mvx::tool
