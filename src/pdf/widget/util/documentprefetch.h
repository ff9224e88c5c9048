#pragma once

#include "oxpdf_global.h"

#include <QString>

#include <memory>

class PdfDocument;

// Parses the document named at start-up on a thread of its own while the program builds its
// window, so that opening it finds the file parsed. One parse per process; a document nobody
// takes is dropped before the engine shuts down.
class OXPDF_EXPORT DocumentPrefetch
{
public:
    // Starts parsing the file (without a password) unless a parse was started already.
    static void Start(const QString& path);
    // The document parsed from exactly this path, once its parse has finished; null when no parse
    // of the path was started, when it failed or when the file needs a password. Taken once.
    static std::unique_ptr<PdfDocument> Take(const QString& path);
    // Whether Take will answer a document for exactly this path: waits for its parse to finish.
    static bool Holds(const QString& path);
    // Waits for a running parse and drops a document nobody took.
    static void Discard();
};
