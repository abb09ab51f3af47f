// The table of subcommands: the one place that says what mvx accepts.
#include "commands.h"

namespace mvx::tool {

namespace {

constexpr OptionSpec kOutput{"-o", "OUT", "arquivo de saída (padrão: a saída padrão)"};

constexpr OptionSpec kEncodeOptions[] = {
    kOutput,
    {"--utf8", "", "o texto de entrada está em UTF-8 (padrão: Windows-1252)"},
};
constexpr OptionSpec kDecodeOptions[] = {
    kOutput,
    {"--utf8", "", "escreve o texto em UTF-8 com fins de linha LF (padrão: Windows-1252, CR LF)"},
    {"--lenient", "", "lê pares danificados como \".\", como o editor"},
};
constexpr OptionSpec kRunOptions[] = {
    {"--base", "NAME", "nome base do jogo (padrão: o nome da pasta)"},
    {"--ticks", "N", "ticks do Timer1 depois da ativação, enquanto ligado"},
    {"--ticks2", "N", "ticks do Timer2 depois dos do Timer1, enquanto ligado"},
    {"--screen", "ARQ.png", "grava o que a tela mostra no fim, em PNG"},
    {"--url", "URL", "url base do servidor de conteúdo (padrão: a do jogo)"},
    {"--login", "LOGIN", "login da autenticação HTTP (padrão: o do arquivo de configuração)"},
    {"--password", "SENHA", "senha da autenticação HTTP"},
    {"--scripts", "MODO", "scripts: local, web ou auto (padrão: web com --url, local sem)"},
    {"--files", "MODO", "outros arquivos: local, web ou auto (padrão: auto com --url, local sem)"},
    {"--connect-timeout", "MS", "tempo máximo para conectar ao servidor (padrão: 10000)"},
    {"--stall-timeout", "MS", "tempo máximo sem receber dados (padrão: 20000)"},
};
constexpr OptionSpec kServeOptions[] = {
    {"--port", "P", "porta em 127.0.0.1 (padrão: 8731)"},
    {"--login", "LOGIN", "exige autenticação básica com este login"},
    {"--password", "SENHA", "a senha da autenticação"},
};
constexpr OptionSpec kCp1252Options[] = {kOutput};

constexpr Subcommand kSubcommands[] = {
    {"encode", "[IN]", 0, 1, kEncodeOptions,
     "texto de script -> arquivo de script (.scpt)", RunEncode},
    {"decode", "[IN]", 0, 1, kDecodeOptions,
     "arquivo de script (.scpt) -> texto de script", RunDecode},
    {"info", "", 0, 0, {}, "mostra as chaves embutidas (ScriptKey, ImageKey)", RunInfo},
    {"run", "GAMEDIR", 1, 1, kRunOptions,
     "cria e ativa o jogo da pasta, sem janela, e imprime o estado em JSON", RunGame},
    {"cp1252", "[IN]", 0, 1, kCp1252Options,
     "texto UTF-8 -> texto Windows-1252 (listas de palavras)", RunCp1252},
    {"serve", "DIR", 1, 1, kServeOptions,
     "serve a pasta em http://127.0.0.1:P/adv/vendaro/ até SIGINT ou SIGTERM", RunServe},
};

}  // namespace

std::span<const Subcommand> Subcommands() { return kSubcommands; }

}  // namespace mvx::tool
