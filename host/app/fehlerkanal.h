#pragma once
// Standard error as the program's messages reach the terminal: every text
// written to it passes with its control characters escaped (line breaks
// and tabs kept), so that a name, path or text from a case file or a
// command line printed in a message cannot drive the terminal.

#include <QIODevice>
#include <QTextDecoder>

#include <cstdio>
#include <memory>

class Fehlerkanal : public QIODevice {
public:
    explicit Fehlerkanal(FILE* ziel);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override;

private:
    FILE* ziel_;
    // Keeps a character split between two writes until its last byte.
    std::unique_ptr<QTextDecoder> decoder_;
};
