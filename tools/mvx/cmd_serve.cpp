// mvx serve: the content server for a folder of game files, on 127.0.0.1, until SIGINT or
// SIGTERM.
#include <signal.h>

#include <filesystem>
#include <iostream>

#include "commands.h"
#include "content_server.h"
#include "game/cp1252.h"

namespace mvx::tool {

int RunServe(const Subcommand& self, const Arguments& args) {
  content::ServerOptions options;
  options.root = args.Operand(0);
  std::error_code ec;
  if (!std::filesystem::is_directory(options.root, ec))
    return BadArguments(self, "não é uma pasta: " + options.root);
  options.port = content::kDefaultPort;
  if (const auto v = args.Value("--port")) {
    const auto n = ParseCount(*v);
    if (!n || *n < 1 || *n > 65535) return BadArguments(self, "--port espera 1 a 65535: " + *v);
    options.port = static_cast<int>(*n);
  }
  const auto login = args.Value("--login");
  const auto password = args.Value("--password");
  if (login.has_value() != password.has_value())
    return BadArguments(self, "--login e --password vão juntos");
  // The game sends its login fields as Windows-1252 bytes.
  if (login) {
    options.login = Utf8ToCp1252(*login);
    options.password = Utf8ToCp1252(*password);
    if (options.login.empty()) return BadArguments(self, "--login vazio");
  }
  options.log = &std::cerr;

  // The server's threads inherit the mask, so the signals reach only sigwait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  content::ContentServer server(options);
  if (!server.Start()) {
    std::cerr << "serve: não consegui escutar em 127.0.0.1:" << options.port << "\n";
    return 1;
  }
  std::cerr << "serve: " << options.root << " em " << server.BaseUrl()
            << (login ? " (com autenticação)" : "") << "\n";
  int received = 0;
  sigwait(&stopSignals, &received);
  server.Stop();
  std::cerr << "serve: fim\n";
  return 0;
}

}  // namespace mvx::tool
