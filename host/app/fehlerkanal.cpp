#include "fehlerkanal.h"

#include "logging.h"

#include <QTextCodec>

Fehlerkanal::Fehlerkanal(FILE* ziel)
    : ziel_(ziel), decoder_(QTextCodec::codecForName("UTF-8")->makeDecoder())
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 Fehlerkanal::writeData(const char* daten, qint64 laenge)
{
    const QByteArray text = ohneSteuerzeichen(decoder_->toUnicode(daten, int(laenge)), true).toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), ziel_);
    std::fflush(ziel_);
    return laenge;
}
