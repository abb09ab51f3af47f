// The table of subcommands: the one place that says what mvx accepts.
#include "commands.h"

namespace mvx::tool {

namespace {

// Every subcommand that writes a file shares this -o option, so its value name and help read the
// same in each usage.
constexpr OptionSpec kOutput{"-o", "OUT", "arquivo de saída (padrão: a saída padrão)"};

// The options accepted by encode; the table entry below ties them to RunEncode.
constexpr OptionSpec kEncodeOptions[] = {
    kOutput,
    {"--utf8", "", "o texto de entrada está em UTF-8 (padrão: Windows-1252)"},
};
// decode adds --lenient; here --utf8 controls the output text and its line endings rather than the
// input.
constexpr OptionSpec kDecodeOptions[] = {
    kOutput,
    {"--utf8", "", "escreve o texto em UTF-8 com fins de linha LF (padrão: Windows-1252, CR LF)"},
    {"--lenient", "", "lê pares danificados como \".\", como o editor"},
};
// The game of a folder and where its files come from: shared by the commands that play it.
constexpr OptionSpec kBase{"--base", "NAME", "nome base do jogo (padrão: o nome da pasta)"};
// kBase and the options from here through kStallTimeout are listed in both run and play, since
// both commands load a game that may come from a content server.
constexpr OptionSpec kUrl{"--url", "URL", "url base do servidor de conteúdo (padrão: a do jogo)"};
constexpr OptionSpec kLogin{"--login", "LOGIN",
                            "login da autenticação HTTP (padrão: o do arquivo de configuração)"};
constexpr OptionSpec kPassword{"--password", "SENHA", "senha da autenticação HTTP"};
// --scripts and --files both take local, web or auto, but their defaults differ: without --url
// both are local; with it, scripts default to web and other files to auto.
constexpr OptionSpec kScripts{"--scripts", "MODO",
                              "scripts: local, web ou auto (padrão: web com --url, local sem)"};
constexpr OptionSpec kFiles{"--files", "MODO",
                            "outros arquivos: local, web ou auto (padrão: auto com --url, local sem)"};
constexpr OptionSpec kConnectTimeout{"--connect-timeout", "MS",
                                     "tempo máximo para conectar ao servidor (padrão: 10000)"};
constexpr OptionSpec kStallTimeout{"--stall-timeout", "MS",
                                   "tempo máximo sem receber dados (padrão: 20000)"};

// run adds the two timer tick counts and --screen to the shared game and server options.
constexpr OptionSpec kRunOptions[] = {
    kBase,
    {"--ticks", "N", "ticks do Timer1 depois da ativação, enquanto ligado"},
    {"--ticks2", "N", "ticks do Timer2 depois dos do Timer1, enquanto ligado"},
    {"--screen", "ARQ.png", "grava o que a tela mostra no fim, em PNG"},
    kUrl, kLogin, kPassword, kScripts, kFiles, kConnectTimeout, kStallTimeout,
};
// play takes --json and --expect in place of run's tick and screen options; its events come from
// standard input, as kPlayDetails describes.
constexpr OptionSpec kPlayOptions[] = {
    kBase,
    {"--json", "", "um objeto JSON por linha de saída, um por entrada (e um para o início)"},
    {"--expect", "ARQ", "confere a área de mensagens com a transcrição ARQ (formato abaixo)"},
    kUrl, kLogin, kPassword, kScripts, kFiles, kConnectTimeout, kStallTimeout,
};
// Shown by "mvx play --help" through the details field. It describes the input lines
// ParsePlayInput accepts and the transcript format Transcript::Parse reads, so keep it in step
// with both.
constexpr std::string_view kPlayDetails =
    "Cada linha da entrada padrão (UTF-8) é um evento da janela do jogo:\n"
    "  FRASE        a frase digitada em Frase, seguida de Enter (linha vazia: frase vazia)\n"
    "  !sg1 .. !sg3 clique na sugestão 1 a 3\n"
    "  !tick N      N ticks do Timer1 (padrão 1); param quando o timer se desliga\n"
    "  !tick2 N     N ticks do Timer2, o do script de runtime; idem\n"
    "  # ...        comentário, ignorado (para anotar roteiros)\n"
    "Um timer desligado não dispara: seus ticks não fazem nada. Uma falha num script é\n"
    "mostrada como na janela (Erro: ...) e o jogo continua. Um comando \"!\" desconhecido é\n"
    "recusado na saída de erros, e o código de saída no fim é 1. Depois do início e de cada\n"
    "entrada mostra o status, a área de mensagens, as sugestões (!sgN), o local e as duas\n"
    "bandejas; com --json, um objeto por linha com as chaves de mvx run e mais step, input,\n"
    "frase, trays e objects.\n"
    "\n"
    "Transcrição de --expect (UTF-8): uma linha \"> ENTRADA\" (ou \">\" só, a frase vazia)\n"
    "abre um bloco; as linhas seguintes, até a próxima \"> \", são a área de mensagens\n"
    "esperada depois dessa entrada, linha por linha e exatamente. Linhas em branco no fim de\n"
    "um bloco não contam; linhas que começam com \"#\" são comentários. Linhas antes do\n"
    "primeiro \"> \", se tiverem texto, são a mensagem esperada depois do início. As\n"
    "entradas vêm da entrada padrão, e cada uma deve ser a ENTRADA do próximo bloco. Na\n"
    "primeira diferença mostra o passo, a entrada e as linhas esperadas e obtidas e sai com\n"
    "código 1; no fim, uma linha de resumo e código 0. Com --expect o estado não é mostrado,\n"
    "a menos que haja --json.\n";
// serve's --login and --password are its own, because their help speaks of requiring
// authentication rather than supplying it; that is why kLogin and kPassword are not reused.
constexpr OptionSpec kServeOptions[] = {
    {"--port", "P", "porta em 127.0.0.1 (padrão: 8731)"},
    {"--login", "LOGIN", "exige autenticação básica com este login"},
    {"--password", "SENHA", "a senha da autenticação"},
};
// cp1252 accepts only -o; it still needs an array because Subcommand.options is a span.
constexpr OptionSpec kCp1252Options[] = {kOutput};

// Each row gives the name, the usage operands, the minimum and maximum operand counts, the
// options, summary, details and runner. For example, encode takes 0 or 1 operand, run and play
// exactly 1, and info none. An empty {} options list becomes an empty span.
constexpr Subcommand kSubcommands[] = {
    {"encode", "[IN]", 0, 1, kEncodeOptions,
     "texto de script -> arquivo de script (.scpt)", "", RunEncode},
    {"decode", "[IN]", 0, 1, kDecodeOptions,
     "arquivo de script (.scpt) -> texto de script", "", RunDecode},
    {"info", "", 0, 0, {}, "mostra as chaves embutidas (ScriptKey, ImageKey)", "", RunInfo},
    {"run", "GAMEDIR", 1, 1, kRunOptions,
     "cria e ativa o jogo da pasta, sem janela, e imprime o estado em JSON", "", RunGame},
    {"play", "GAMEDIR", 1, 1, kPlayOptions,
     "joga o jogo da pasta, sem janela, com frases e eventos lidos da entrada padrão",
     kPlayDetails, RunPlay},
    {"cp1252", "[IN]", 0, 1, kCp1252Options,
     "texto UTF-8 -> texto Windows-1252 (listas de palavras)", "", RunCp1252},
    {"serve", "DIR", 1, 1, kServeOptions,
     "serve a pasta em http://127.0.0.1:P/adv/vendaro/ até SIGINT ou SIGTERM", "", RunServe},
};

}  // namespace

// The array is constexpr at namespace scope, so the returned span stays valid for the whole
// program.
std::span<const Subcommand> Subcommands() { return kSubcommands; }

}  // namespace mvx::tool
