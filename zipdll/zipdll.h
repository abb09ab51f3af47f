/* The archive library's nine entry points, exported by name with C linkage. Names are
   zero-terminated 8-bit text with "\" between folders. Memory the library returns stays the
   library's until the next call or the archive is closed. One caller at a time. */
#ifndef ZIPDLL_H
#define ZIPDLL_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(ZIPDLL_BUILDING)
#define ZIPDLL_API __attribute__((visibility("default")))
#else
#define ZIPDLL_API
#endif

/* Opens the archive file and makes it the current archive; 1 when it opened, else 0. */
ZIPDLL_API int zipCarregarArq(const char* path);
/* Every entry of the current archive, one per line, each line ended by CR LF; a folder entry
   ends with "\". Empty text when no archive is open. */
ZIPDLL_API const char* zipListarArqs(void);
/* The uncompressed bytes of the entry named exactly as listed, their count in *size; null when
   the entry is absent, damaged or too large to hold (*size is then 0). */
ZIPDLL_API const void* zipLerArquivo(const char* name, int* size);
/* Closes the current archive; 1 when one was open. */
ZIPDLL_API int zipFecharArq(void);
/* The path of the current archive, empty when none is open. */
ZIPDLL_API const char* zipLerArqAtual(void);
/* The first listed entry name that contains the text, or null. */
ZIPDLL_API const char* zipLerNomeArqContem(const char* text);
/* Gives back the memory of the last entry read. */
ZIPDLL_API void zipLimparMem(void);
/* zipLerArquivo of the first listed entry whose name contains the text. */
ZIPDLL_API const void* zipLerTodoArqContem(const char* text, int* size);
/* 1 when the current archive has an entry named exactly as given, else 0. */
ZIPDLL_API int zipArquivoExiste(const char* name);

#ifdef __cplusplus
}
#endif

#endif
