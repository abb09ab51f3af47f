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
};

}  // namespace

std::span<const Subcommand> Subcommands() { return kSubcommands; }

}  // namespace mvx::tool
