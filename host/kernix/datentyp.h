#pragma once
// DatenTyp: the typed value of one variable. A variable's DatenTyp refers to a
// member of its data object (reads and writes go to the member, which must not
// move); a free-standing DatenTyp (a table cell, a default value, an old
// variable read from a file) owns its value, held within the DatenTyp itself
// (every value kind fits eight bytes), so a table cell costs no allocation
// of its own.

#include "kernix_export.h"
#include "datum.h"
#include "euro.h"

#include <QString>

class DatenBase;
class ArrayDlist_U;
class TabListeSum;
class GenericData;

class KERNIX_EXPORT DatenTyp {
public:
    /// Type letters. The value letters are the ones the column strings of
    /// tables use ("uSeied"); the structural kinds carry letters of their own.
    enum Kind : char {
        None = 0,
        Int = 'i',
        UInt = 'u',
        Bool = 'b',
        Double = 'd',
        String = 'S',
        Euro = 'e',
        Date = 'D',
        Period = 'P',
        Link = 'L',
        List = 'A',
        Table = 'T',
        Generic = 'G',
    };

    DatenTyp();
    ~DatenTyp();
    DatenTyp(const DatenTyp& other);
    DatenTyp& operator=(const DatenTyp& other);

    // Bound to a member.
    DatenTyp(int& member);
    DatenTyp(unsigned int& member);
    DatenTyp(bool& member);
    DatenTyp(double& member);
    DatenTyp(QString& member);
    DatenTyp(EuroType& member);
    DatenTyp(zDate& member);
    DatenTyp(rsPeriod& member);
    DatenTyp(DatenBase*& member, const QString& className);
    DatenTyp(ArrayDlist_U*& member, const QString& listClassName);
    DatenTyp(TabListeSum& member);
    DatenTyp(GenericData& member);

    /// A free-standing value of the given kind, set to the kind's empty value.
    static DatenTyp owned(char kind);
    static DatenTyp ofInt(int v);
    static DatenTyp ofUInt(unsigned int v);
    static DatenTyp ofBool(bool v);
    static DatenTyp ofDouble(double v);
    static DatenTyp ofString(const QString& v);
    static DatenTyp ofEuro(const EuroType& v);
    static DatenTyp ofDate(const zDate& v);
    static DatenTyp ofPeriod(const rsPeriod& v);

    /// A value referring to storage of the given kind (a member found from its
    /// class's declaration); the class of a link or list is given as it is kept.
    static DatenTyp bound(char kind, void* p, const QString& className = QString());
    /// A value referring to this value's storage (an owned value stays owned
    /// by this one).
    DatenTyp view() const { return bound(m_kind, m_ptr, className()); }

    /// Sets the kind of an empty DatenTyp (a free-standing value of that kind).
    void set(int unused, char typeCode, void* unusedPtr);
    /// Parses a default text into the value ("142", "Gewerbebetrieb").
    void DatenTypFromString(const QString& text, const QString& second = QString());

    char typeCode() const { return m_kind; }
    bool isValueKind() const;
    bool isOwned() const { return m_owned; }
    bool isBound() const { return m_ptr != nullptr; }

    // Conversions between the value kinds. A structural kind reads as 0/"".
    int toInt() const;
    unsigned int toUInt() const;
    bool toBool() const;
    double toDouble() const;
    QString toString() const;
    EuroType toEuro() const;
    zDate toDate() const;
    rsPeriod toPeriod() const;

    explicit operator int() const { return toInt(); }
    explicit operator unsigned int() const { return toUInt(); }
    explicit operator double() const { return toDouble(); }
    explicit operator bool() const { return toBool(); }
    operator QString() const { return toString(); }
    operator zDate() const { return toDate(); }

    /// Writes the other value, converted to this kind, through the reference.
    void SetValue(const DatenTyp& other);
    void setInt(int v);
    void setUInt(unsigned int v);
    void setBool(bool v);
    void setDouble(double v);
    void setString(const QString& v);
    void setEuro(const EuroType& v);
    void setDate(const zDate& v);
    void setPeriod(const rsPeriod& v);

    /// Sets the value to the empty value of its kind (0, false, "", invalid date).
    void clearValue();
    /// True when the value equals the empty value of its kind.
    bool isEmptyValue() const;
    /// Value equality of two value kinds (after conversion to this kind).
    bool valueEquals(const DatenTyp& other) const;

    // The same on a member found from its class's declaration, without a
    // value bound to it (a walk over every declaration of many objects):
    // what a value of that kind bound to p answers or does.
    static bool isValueKind(char kind);
    static bool memberIsEmpty(char kind, const void* p);
    static bool memberEquals(char kind, const void* p, const DatenTyp& other);
    static void clearMember(char kind, void* p);
    static void setMember(char kind, void* p, const DatenTyp& other);

    /// Parses user or file text by this kind: numbers with '.' or ',', dates as
    /// 2015-07-01 or 01.07.2015, periods "von..bis", booleans 0/1/true/false.
    /// Returns false and leaves the value untouched on bad text.
    bool parseText(const QString& text);

    // Structural access.
    DatenBase* link() const;
    DatenBase** linkSlot() const;
    ArrayDlist_U* list() const;
    ArrayDlist_U** listSlot() const;
    TabListeSum* table() const;
    GenericData* generic() const;
    /// Class of a link, entry class of a list (without "_Array"); empty for
    /// an owned value.
    const QString& className() const;

    /// History entry on an edited value; recorded only.
    void pushHistory(int kind);
    int historyCount() const { return m_history; }

    /// Raw access for the store and the controls.
    void* rawPtr() const { return m_ptr; }

private:
    /// Points a DatenTyp that owns no value at storage outside it.
    void bind(char kind, void* p);
    /// Destroys what m_platz holds (the owned value or the class text) and
    /// leaves it unconstructed; copyFrom or set fills it again.
    void leere();
    /// Fills an unconstructed m_platz from `other`.
    void copyFrom(const DatenTyp& other);
    /// The class text; only while no value is owned.
    QString& klasse();

    void* m_ptr = nullptr;
    char m_kind = None;
    bool m_owned = false;
    int m_history = 0;
    /// While m_owned, the owned value (m_ptr points here); otherwise the
    /// class text of a link or list, which an owned value never has.
    alignas(8) unsigned char m_platz[8];
};

/// Type codes as the host's translation table gives them: "INT_TYPE" and
/// "ZSTRING_TYPE" yield the decimal text of the type letter.
KERNIX_EXPORT QString rs_translate(const QString& key);
