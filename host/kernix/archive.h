#pragma once
// RS_Archive: what a data object sees of storage. The case store gives each
// object an archive; the object's io writes or reads its variables (by name)
// and any stream part of its own (typed values in order) through it.

#include "datum.h"
#include "euro.h"
#include "jsondom.h"
#include "kernix_export.h"
#include "varlist.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class Varlist;

class TabListeSum;

/// One value of an object's stream part: its type letter and the value as
/// the object gave it; the store formats it straight into the file.
struct KERNIX_EXPORT StreamItem {
    /// "i" int, "u" unsigned, "l" unsigned long, "d" double, "b" bool, "S"
    /// text, "e" amount, "D" date.
    const char* type;
    /// i, u, l (as its bits), b (0 or 1), e (the amount's units).
    qint64 zahl = 0;
    double d = 0;
    zDate datum;
    QString text;

    /// The value as a Qt JSON value (tests, small parts): the form the file
    /// holds, an amount and an unsigned long as their decimal text.
    QJsonValue json() const;
};
using StreamItems = std::vector<StreamItem>;

/// One variable as written: value variables are formatted by the store
/// straight from the member, tables straight from their cells, lists of
/// items from the stream they wrote.
struct KERNIX_EXPORT WrittenVar {
    Variable var; // a view of the object's variable
    /// A table variable's table (with rows); null for the other kinds.
    const TabListeSum* table = nullptr;
    /// A list of items: true, with the stream it wrote in `items`.
    bool isItems = false;
    StreamItems items;

    /// The variable's value as a Qt JSON value (tests, small parts).
    QJsonValue json() const;
};
/// The variables in the order written (table order).
using WrittenVars = std::vector<WrittenVar>;

class KERNIX_EXPORT zArchive {
public:
    virtual ~zArchive() = default;
    bool good() const { return m_error.isEmpty(); }
    /// The first error met: a message and the place in the file.
    const QString& error() const { return m_error; }
    const QString& errorPlace() const { return m_errorPlace; }
    void setError(const QString& place, const QString& message);

private:
    QString m_error;
    QString m_errorPlace;
};

class KERNIX_EXPORT RS_Archive : public zArchive {
public:
    /// An archive for writing.
    explicit RS_Archive(unsigned long version);
    /// An archive for reading one object's stored data: its variables (an
    /// object) and its stream part (an array) in a parsed case file.
    RS_Archive(unsigned long version, int datenVorjahr, JsonRef vars, JsonRef stream, const QString& place);
    /// The same from Qt JSON values (tests, small parts).
    RS_Archive(unsigned long version, int datenVorjahr, const QJsonObject& vars, const QJsonArray& stream,
               const QString& place);
    ~RS_Archive() override;
    RS_Archive(const RS_Archive&) = delete;
    RS_Archive& operator=(const RS_Archive&) = delete;

    bool isOutput() const { return m_output; }
    /// 1 or 2: data taken over from the previous year; 0 a normal load.
    int GetDatenVorjahr() const { return m_vorjahr; }
    void setDatenVorjahr(int v) { m_vorjahr = v; }
    /// The data being loaded are older than n (never while writing).
    bool IstDatenVersionAelter(unsigned long n) const { return !m_output && m_version < n; }
    unsigned long datenVersion() const { return m_version; }
    void setDatenVersion(unsigned long v) { m_version = v; }

    // ---- stream part: typed values in order
    RS_Archive& operator<<(int v);
    RS_Archive& operator<<(unsigned int v);
    RS_Archive& operator<<(unsigned long v);
    RS_Archive& operator<<(double v);
    RS_Archive& operator<<(bool v);
    RS_Archive& operator<<(const QString& v);
    RS_Archive& operator<<(const EuroType& v);
    RS_Archive& operator<<(const zDate& v);
    RS_Archive& operator>>(int& v);
    RS_Archive& operator>>(unsigned int& v);
    RS_Archive& operator>>(unsigned long& v);
    RS_Archive& operator>>(double& v);
    RS_Archive& operator>>(bool& v);
    RS_Archive& operator>>(QString& v);
    RS_Archive& operator>>(EuroType& v);
    RS_Archive& operator>>(zDate& v);
    /// Values left unread in the stream part.
    int streamRemaining() const { return (m_output ? int(m_out.size()) : m_inStream.size()) - m_pos; }
    /// Reading data of this version, every stream part must be read to its
    /// end: a value no object reads would be dropped at the next save. With
    /// `on`, a stored list of items is checked as it is read; `leser` names
    /// who reads the stream in the message.
    void setStreamEndChecked(bool on, const QString& leser)
    {
        m_streamEndChecked = on;
        m_leser = leser;
    }
    /// An error when values of the stream part are left unread.
    void checkStreamEnd();
    /// The object has read its data: the archive lets go of the stored
    /// variables and stream part (their parsed text is read over by the next
    /// object), keeping the version, the previous-year kind and the place
    /// for the conversions after loading, which read no stored data.
    void endReading();
    /// The position of a control character other than tab and the line ends
    /// in `text`; -1 for none. Such a text is refused in a file.
    static int controlCharacterAt(const QString& text);

    // ---- variables
    /// Writes or reads the declared value, table and generic variables of the
    /// list: writing keeps only values that differ from the default or empty
    /// value; reading sets missing ones to their default and puts stored names
    /// the list does not declare into its old-data list 42.
    void ioVariables(Varlist* list);

    // ---- for the store
    const WrittenVars& writtenVars() const { return m_outVars; }
    /// The stream part as written, as [type, value] pairs.
    const QJsonArray& stream() const;
    const StreamItems& streamItems() const { return m_out; }
    const QString& place() const { return m_place; }

    /// JSON form of a value variable; null JSON for the empty value.
    static QJsonValue valueToJson(const DatenTyp& v);
    /// Reads a JSON value into a value variable; false on a value of the
    /// wrong type.
    static bool valueFromJson(JsonRef j, DatenTyp& v);
    static bool valueFromJson(const QJsonValue& j, DatenTyp& v);
    /// What is wrong with a stored value that does not fit its kind: an
    /// amount outside the range, or the kind expected.
    static QString valueError(JsonRef j, char kind);
    /// A free-standing value for a stored variable the class no longer knows.
    static DatenTyp guessFromJson(JsonRef j);

private:
    StreamItem& put(const char* type);
    bool take(const char* type, JsonRef* out);
    void writeVar(Variable* v);
    void readVar(Variable* v, JsonRef j);

    WrittenVars m_outVars;
    StreamItems m_out;
    mutable QJsonArray m_stream;
    mutable bool m_streamBuilt = true;
    JsonRef m_inVars;
    JsonRef m_inStream;
    std::unique_ptr<JsonDom> m_ownDom;
    QString m_place;
    unsigned long m_version = 0;
    int m_pos = 0;
    int m_vorjahr = 0;
    bool m_output = true;
    bool m_streamEndChecked = false;
    QString m_leser = QStringLiteral("the object");
};

/// Something that stores itself beside the variables.
class KERNIX_EXPORT RS_Storable {
public:
    virtual ~RS_Storable() = default;
    virtual QString typeInfo() const { return QString(); }
    virtual void io(RS_Archive&) {}
    virtual void io_vorjahr(RS_Archive& ar) { io(ar); }
};

/// A persistent list of the library's own, held by a variable; it stores
/// itself as a stream of typed values.
class KERNIX_EXPORT GenericData : public RS_Storable {
public:
    virtual char getTyp() { return 'G'; }
    virtual void* getDaten() { return nullptr; }
    /// Empty lists are not written.
    virtual bool isEmptyData() const { return false; }
};
