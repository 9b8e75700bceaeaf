// Rendering of print texts: plain text, the JSON document model and A4 PDF.
// Text and PDF share one layout of table rows; they differ only in the unit
// of a column position and in how the width of a text is measured.

#include "print.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

#include <vector>
#include <QGuiApplication>
#include <QJsonArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

using Run = zPrintString::Run;
using Runs = QVector<Run>;

// One run with the left edge of its text. x counts in the unit of the measure that laid it out:
// character columns for plain text, device units of the writer for the PDF.
struct Placed {
    double x = 0;
    Run run;
};
using VisualLine = QVector<Placed>;

// Drops empty runs and joins a run to its predecessor when bold and path agree. Lists built
// through here therefore hold no empty run, so an empty list means a line without text.
void appendRun(Runs& runs, const Run& r)
{
    if (r.text.isEmpty())
        return;
    if (!runs.isEmpty() && runs.last().bold == r.bold && runs.last().path == r.path)
        runs.last().text += r.text;
    else
        runs.append(r);
}

// The runs split at '\n' into lines.
QVector<Runs> splitLines(const Runs& runs)
{
    // Starts with one line, so a cell without runs still yields one empty line. "a\n\nb" gives
    // three lines, the middle one empty.
    QVector<Runs> lines(1);
    for (const Run& r : runs) {
        if (!r.text.contains(QLatin1Char('\n'))) {
            appendRun(lines.last(), r);
            continue;
        }
        const QStringList parts = r.text.split(QLatin1Char('\n'));
        // The first part continues the line begun by earlier runs, and each further part opens a
        // new one. Every piece keeps the bold flag and path of its run.
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0)
                lines.append(Runs());
            Run piece = r;
            piece.text = parts.at(i);
            appendRun(lines.last(), piece);
        }
    }
    return lines;
}

// Removes blanks at the end across run borders: a run of blanks alone is dropped and the run
// before it is trimmed next. "Sum " followed by a bold "  " leaves "Sum".
void trimTrailing(Runs& runs)
{
    while (!runs.isEmpty()) {
        QString& t = runs.last().text;
        int n = t.size();
        while (n > 0 && t.at(n - 1).isSpace())
            --n;
        t.truncate(n);
        if (!t.isEmpty())
            return;
        runs.removeLast();
    }
}

// Adds up the widths of the single runs, since each run may be in another font and `measure` knows
// one run at a time.
template <class Measure>
double widthOf(const Runs& runs, const Measure& measure)
{
    double w = 0;
    for (const Run& r : runs)
        w += measure(r);
    return w;
}

// One line of runs wrapped at blanks to `maxWidth` (negative: no limit). A
// word wider than the limit stays whole on its own line.
template <class Measure>
QVector<Runs> wrap(const Runs& line, double maxWidth, const Measure& measure)
{
    // Trailing blanks do not count against the limit. A line that fits is returned with them still
    // in place, so a caller that needs the visible width must trim it, as layoutRow() does.
    Runs trimmed = line;
    trimTrailing(trimmed);
    if (maxWidth < 0 || widthOf(trimmed, measure) <= maxWidth)
        return {line};
    QVector<Runs> out(1);
    double w = 0;
    for (const Run& r : line) {
        const QString& t = r.text;
        // Cuts the run into alternating stretches of blanks and non-blanks. A token ends with its
        // run at the latest, so it is measured in one font.
        for (int i = 0; i < t.size();) {
            const bool blank = t.at(i).isSpace();
            int j = i;
            while (j < t.size() && t.at(j).isSpace() == blank)
                ++j;
            Run token = r;
            token.text = t.mid(i, j - i);
            i = j;
            const double tw = measure(token);
            if (blank) {
                // Blanks at the start of the first line stay as its indentation; they are dropped
                // on continuation lines.
                if (out.last().isEmpty() && out.size() > 1)
                    continue; // no blanks at the start of a wrapped line
            } else if (!out.last().isEmpty() && w + tw > maxWidth) {
                // Blanks are appended without a width check and may reach past the limit, so they
                // are taken off when the line is closed. With a limit of 10, "alpha beta gamma"
                // reaches 10 after "beta" and 11 after the blank; "gamma" would make 16, so the
                // lines are "alpha beta" and "gamma".
                trimTrailing(out.last());
                out.append(Runs());
                w = 0;
            }
            appendRun(out.last(), token);
            w += tw;
        }
    }
    return out;
}

// One line of runs cut to `maxWidth` (negative: no limit): a text that is
// wider ends in "…" where it is cut.
template <class Measure>
Runs cutToWidth(const Runs& line, double maxWidth, const Measure& measure)
{
    Runs trimmed = line;
    trimTrailing(trimmed);
    // Text that fits comes back trimmed but without the mark. Past this point something must be
    // cut.
    if (maxWidth < 0 || widthOf(trimmed, measure) <= maxWidth)
        return trimmed;
    Runs out;
    for (const Run& r : trimmed) {
        Run piece = r;
        piece.text.clear();
        for (const QChar c : r.text) {
            Run longer = piece;
            longer.text += c;
            // Each character is tried together with the mark, so that the mark still fits once the
            // next character does not. At width 5, "abcdefg" passes up to "abcd…" (5), fails with
            // "abcde…" (6) and becomes "abcd…".
            Run withMark = longer;
            withMark.text += QChar(0x2026);
            if (widthOf(out, measure) + measure(withMark) > maxWidth) {
                // Takes blanks off before the mark, so "ab cdef" at width 4 becomes "ab…" and not
                // "ab …". If not even the first character fits beside the mark, the mark stands
                // alone, even in a column of width 0.
                while (!piece.text.isEmpty() && piece.text.back().isSpace())
                    piece.text.chop(1);
                piece.text += QChar(0x2026);
                appendRun(out, piece);
                return out;
            }
            piece = longer;
        }
        appendRun(out, piece);
    }
    return out;
}

// The visual lines of one table row. `unit` is the width of one column unit,
// `gap` the least space between two texts of a line.
template <class Measure>
QVector<VisualLine> layoutRow(const zPrintString::Row& row, double unit, double gap,
                              const Measure& measure)
{
    // cells[c][k] is the k-th visual line of cell c. Cells may differ in their number of lines;
    // the tallest sets the height of the row.
    QVector<QVector<Runs>> cells;
    // At least one line, so a row without cells shows as an empty row.
    int height = 1;
    for (int c = 0; c < row.cells.size(); ++c) {
        // A cell beyond the columns gets the limit -1, which wrap() takes as no limit, so it is
        // broken at '\n' alone.
        const double maxWidth = c < row.columns.size() ? row.columns.at(c).width * unit : -1.0;
        const bool cut = c < row.columns.size() && row.columns.at(c).cut;
        QVector<Runs> lines;
        for (const Runs& l : splitLines(row.cells.at(c).runs)) {
            if (cut) {
                lines.append(cutToWidth(l, maxWidth, measure));
                continue;
            }
            // wrap() can leave trailing blanks. They must go before the width is taken below, or
            // flush right text would stand too far left.
            for (Runs w : wrap(l, maxWidth, measure)) {
                trimTrailing(w);
                lines.append(w);
            }
        }
        height = qMax(height, lines.size());
        cells.append(lines);
    }
    // The rightmost edge of the row's columns, where a text beyond the columns starts when nothing
    // precedes it on its line.
    double columnsEnd = 0;
    for (const zPrintString::Column& col : row.columns)
        columnsEnd = qMax(columnsEnd, (col.position + col.width) * unit);

    QVector<VisualLine> out(height);
    for (int k = 0; k < height; ++k) {
        // Stays negative until the line has its first text, so that this text gets no gap in front
        // of it.
        double end = -1; // right edge of the last text of this line
        for (int c = 0; c < cells.size(); ++c) {
            // An empty cell leaves `end` as it is, so it neither takes up space nor pushes the
            // cells after it.
            if (k >= cells.at(c).size() || cells.at(c).at(k).isEmpty())
                continue;
            const Runs& runs = cells.at(c).at(k);
            const double w = widthOf(runs, measure);
            double x;
            if (c < row.columns.size()) {
                const zPrintString::Column& col = row.columns.at(c);
                x = col.position * unit;
                // Flush right, but never left of the column's start: a text wider than its column
                // runs over on the right. In a column at 20 with width 10, "1.234,50" (8
                // characters) starts at 22.
                if (col.align == zPrintString::AlignRight)
                    x = qMax(x, (col.position + col.width) * unit - w);
            } else {
                // Beyond the columns, a text follows the previous one after a gap. As the first
                // text of its line it starts at 0 when the row has no columns, otherwise one gap
                // after the last column.
                x = end >= 0 ? end + gap : (row.columns.isEmpty() ? 0.0 : columnsEnd + gap);
            }
            // Keeps texts from touching or overprinting. If a text ends at 20 and the next column
            // also starts at 20, the next text moves to 21 in plain text; the shift carries on to
            // later cells if they would collide too.
            if (end >= 0 && x < end + gap)
                x = end + gap;
            for (const Run& r : runs) {
                out[k].append(Placed{x, r});
                x += measure(r);
            }
            end = x;
        }
    }
    return out;
}

QString runsText(const Runs& runs)
{
    QString s;
    for (const Run& r : runs)
        s += r.text;
    return s;
}

// "bold" and "path" are written when set and left out otherwise, so a reader must take a missing
// key as not bold or as no path.
QJsonArray runsJson(const Runs& runs)
{
    QJsonArray a;
    for (const Run& r : runs) {
        QJsonObject o{{QStringLiteral("text"), r.text}};
        if (r.bold)
            o.insert(QStringLiteral("bold"), true);
        if (!r.path.isEmpty())
            o.insert(QStringLiteral("path"), r.path);
        a.append(o);
    }
    return a;
}

QJsonArray columnsJson(const QVector<zPrintString::Column>& cols)
{
    QJsonArray a;
    for (const zPrintString::Column& c : cols) {
        QJsonObject o{{QStringLiteral("position"), c.position},
                      {QStringLiteral("width"), c.width},
                      {QStringLiteral("align"), c.align}};
        if (c.cut)
            o.insert(QStringLiteral("cut"), true);
        a.append(o);
    }
    return a;
}

// Compares field by field and in order. toJson() uses it to decide whether a row needs its own
// column list, so a new field of Column has to be added here and in columnsJson().
bool sameColumns(const QVector<zPrintString::Column>& a, const QVector<zPrintString::Column>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a.at(i).position != b.at(i).position || a.at(i).width != b.at(i).width
            || a.at(i).align != b.at(i).align || a.at(i).cut != b.at(i).cut)
            return false;
    return true;
}

// The PDF shows a tab as a blank: fonts have no glyph for it.
QString pdfText(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return t;
}

/// The width of a text in one font without kerning: the sum of its
/// characters' advances, each measured once (an overview of thousands of
/// partners measures every cell twice). Marks and surrogates are measured
/// with the whole text.
class Textbreiten {
public:
    // One slot for each of the 65536 values of a QChar, with -1 for not yet measured. The table
    // takes 512 KiB per font, so one object should serve a whole document.
    explicit Textbreiten(const QFontMetricsF& fm) : m_fm(fm), m_breite(0x10000, -1.0) {}
    double operator()(const QString& text)
    {
        double summe = 0;
        for (const QChar c : text) {
            // A tab is measured as the blank that pdfText() draws in its place; the two must stay
            // in step.
            const QChar z = c == QLatin1Char('\t') ? QLatin1Char(' ') : c;
            // Such characters have no width of their own to add up, so the partial sum is dropped
            // and the whole text is measured at once.
            if (z.isSurrogate() || z.isMark())
                return m_fm.horizontalAdvance(pdfText(text));
            double& b = m_breite[z.unicode()];
            if (b < 0)
                b = m_fm.horizontalAdvance(z);
            summe += b;
        }
        return summe;
    }

private:
    // Held by reference: the font metrics must outlive this object.
    const QFontMetricsF& m_fm;
    std::vector<double> m_breite;
};

} // namespace

QString zPrintString::toText() const
{
    // Every character counts as one unit, so positions, widths and the gap of 1.0 passed to
    // layoutRow() are character columns.
    const auto measure = [](const Run& r) { return double(r.text.size()); };
    QString out;
    for (int b = 0; b < m_blocks.size(); ++b) {
        const Block& block = m_blocks.at(b);
        if (block.kind == Block::PageBreak) {
            out += QStringLiteral("\f\n");
            continue;
        }
        if (block.kind == Block::Line) {
            out += runsText(block.runs);
            // The last block gets no line end while its line is still open, because lineFeed() has
            // not ended it yet.
            if (!(b == m_blocks.size() - 1 && m_open == OpenLine))
                out += QLatin1Char('\n');
            continue;
        }
        for (const Row& row : block.rows) {
            for (const VisualLine& vl : layoutRow(row, 1.0, 1.0, measure)) {
                QString line;
                for (const Placed& p : vl) {
                    const int x = int(p.x + 0.5);
                    // Blanks are added only in front of a text and never after the last one, which
                    // keeps table lines free of trailing blanks. With "Ab" at 0 and the next text
                    // at 22, 20 blanks are added.
                    if (line.size() < x)
                        line += QString(x - line.size(), QLatin1Char(' '));
                    line += p.run.text;
                }
                out += line + QLatin1Char('\n');
            }
        }
    }
    return out;
}

bool zPrintString::isBlank() const
{
    // The plain text shows every character of every run (a cut text keeps
    // its first character or puts "…" in its place); what the layout adds is
    // blanks and line ends.
    const auto blank = [](const QVector<Run>& runs) {
        for (const Run& r : runs)
            for (const QChar c : r.text)
                if (!c.isSpace())
                    return false;
        return true;
    };
    // The kind of a block need not be tested: a line has no rows, a table keeps its text in its
    // cells, and a page break has neither.
    for (const Block& block : m_blocks) {
        if (!blank(block.runs))
            return false;
        for (const Row& row : block.rows)
            for (const Cell& cell : row.cells)
                if (!blank(cell.runs))
                    return false;
    }
    return true;
}

QJsonObject zPrintString::toJson() const
{
    QJsonArray blocks;
    for (const Block& block : m_blocks) {
        if (block.kind == Block::PageBreak) {
            blocks.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("pageBreak")}});
            continue;
        }
        if (block.kind == Block::Line) {
            blocks.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("line")},
                                      {QStringLiteral("runs"), runsJson(block.runs)}});
            continue;
        }
        QJsonArray rows;
        for (const Row& row : block.rows) {
            QJsonArray cells;
            for (const Cell& c : row.cells)
                cells.append(QJsonObject{{QStringLiteral("runs"), runsJson(c.runs)}});
            QJsonObject r{{QStringLiteral("cells"), cells}};
            // The table's columns are those of its first row, so a row repeats them only if
            // setCol() or resetPar() changed them in between.
            if (!sameColumns(row.columns, block.columns))
                r.insert(QStringLiteral("columns"), columnsJson(row.columns));
            if (row.head)
                r.insert(QStringLiteral("head"), true);
            rows.append(r);
        }
        blocks.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("table")},
                                  {QStringLiteral("columns"), columnsJson(block.columns)},
                                  {QStringLiteral("rows"), rows}});
    }
    QJsonObject o{{QStringLiteral("blocks"), blocks}};
    // The key is written in any case, with null for a text that belongs to no attachment.
    o.insert(QStringLiteral("anlagenId"),
             m_hasAnlagenId ? QJsonValue(m_anlagenId.getNummer()) : QJsonValue(QJsonValue::Null));
    if (!m_seitenkoepfe.isEmpty()) {
        QJsonArray koepfe;
        for (const Seitenkopf& k : m_seitenkoepfe)
            koepfe.append(QJsonObject{{QStringLiteral("fromBlock"), k.abBlock}, {QStringLiteral("text"), k.text}});
        o.insert(QStringLiteral("pageHeads"), koepfe);
    }
    return o;
}

bool zPrintString::toPdf(const QString& path, QString* error) const
{
    // Returns false in every case, so each error exit can be a single return statement.
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("Für die PDF-Ausgabe ist keine Datei angegeben."));
    // Fonts and their metrics need a QGuiApplication. Without any application object the cast
    // gives null as well and ends here.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return fail(QStringLiteral("Die PDF-Ausgabe braucht eine laufende Anwendung mit Oberfläche."));

    // QSaveFile writes to a temporary file and replaces the target at commit(), so every earlier
    // return leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(path, file.errorString()));

    {
        // The inner block ends the life of painter and writer before the file is committed.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);

        QFont plain(QStringLiteral("DejaVu Sans"));
        // QFontInfo names the font really found. If that is another family, the application's font
        // is used instead of an arbitrary substitute.
        if (QFontInfo(plain).family() != plain.family())
            plain = QGuiApplication::font();
        plain.setPointSizeF(9);
        // No ligatures: the text taken from the PDF reads as it was written;
        // no kerning: a text is as wide as its characters.
        plain.setStyleStrategy(QFont::PreferNoShaping);
        plain.setKerning(false);
        QFont boldFont = plain;
        boldFont.setBold(true);
        // Made for the writer as paint device, so that text widths come in the same units as the
        // page width and height.
        const QFontMetricsF fmPlain(plain, &writer);
        const QFontMetricsF fmBold(boldFont, &writer);
        Textbreiten breitePlain(fmPlain);
        Textbreiten breiteBold(fmBold);
        const auto measure = [&](const Run& r) { return r.bold ? breiteBold(r.text) : breitePlain(r.text); };

        QPainter p;
        if (!p.begin(&writer)) {
            file.cancelWriting();
            return fail(QStringLiteral("Die PDF-Datei %1 kann nicht angelegt werden.").arg(path));
        }
        const double pageW = writer.width();
        const double pageH = writer.height();
        const double unit = pageW / kPageUnits;
        const double gap = fmPlain.horizontalAdvance(QLatin1Char(' '));
        // The larger value of both fonts gives all lines the same height and baseline, whether
        // they hold bold text or not.
        const double lineH = qMax(fmPlain.lineSpacing(), fmBold.lineSpacing());
        const double ascent = qMax(fmPlain.ascent(), fmBold.ascent());
        // The pages are laid out first, so that each foot can name the
        // number of pages.
        struct Gezeichnet {
            double x;
            double y;
            Run run;
        };
        QVector<QVector<Gezeichnet>> seiten(1);
        const double rumpfH = pageH - 2 * lineH; // the foot line and a gap above it
        double y = 0;
        bool leer = true; // nothing but the page head on the current page
        Runs kopf;
        int naechsterKopf = 0;

        // Places a line at the current height and moves down by one line. It does not check for
        // space; callers ask passt() first.
        const auto setze = [&](const VisualLine& line) {
            for (const Placed& placed : line)
                seiten.last().append(Gezeichnet{placed.x, y, placed.run});
            y += lineH;
        };
        const auto zeilenVon = [&](const Runs& runs) {
            QVector<VisualLine> out;
            // Free text is wrapped to the page width. A line without runs still gives one empty
            // visual line, so blank lines keep their height.
            for (const Runs& wrapped : wrap(runs, pageW, measure)) {
                VisualLine line;
                double x = 0;
                for (const Run& r : wrapped) {
                    line.append(Placed{x, r});
                    x += measure(r);
                }
                out.append(line);
            }
            return out;
        };
        // A page the text goes on to by itself begins with the page head.
        const auto neueSeite = [&](bool mitKopf) {
            seiten.append(QVector<Gezeichnet>());
            y = 0;
            // Stays true even after the page head is placed, as the head does not count as
            // content.
            leer = true;
            if (mitKopf && !kopf.isEmpty()) {
                for (const VisualLine& line : zeilenVon(kopf))
                    setze(line);
                y += lineH;
            }
        };
        // A group of lines that belong together (one table row) starts on a
        // new page when it does not fit the rest of the current one.
        const auto passt = [&](int lines) { return leer || y + lines * lineH <= rumpfH; };

        for (int b = 0; b < m_blocks.size(); ++b) {
            // Takes over all heads due by this block; the last one wins. This relies on the list
            // being in ascending order of abBlock. The page already begun keeps its head.
            while (naechsterKopf < m_seitenkoepfe.size() && m_seitenkoepfe.at(naechsterKopf).abBlock <= b) {
                const QString& text = m_seitenkoepfe.at(naechsterKopf++).text;
                kopf = text.isEmpty() ? Runs() : Runs{Run{text, true, QString()}};
            }
            const Block& block = m_blocks.at(b);
            if (block.kind == Block::PageBreak) {
                if (leer) { // no empty page: the page begun is used
                    // Clears a head that may already stand here, since a page started on purpose
                    // shows none. For the same reason two breaks in a row, or one at the very
                    // start, add no empty page.
                    seiten.last().clear();
                    y = 0;
                } else {
                    neueSeite(false);
                }
                continue;
            }
            if (block.kind == Block::Line) {
                // Space is checked for each wrapped line, so a long text line may continue on the
                // next page, unlike a table row.
                for (const VisualLine& line : zeilenVon(block.runs)) {
                    if (!passt(1))
                        neueSeite(true);
                    setze(line);
                    leer = false;
                }
                continue;
            }
            // The finished lines of the head rows met so far. They can be placed again on a later
            // page without a new layout, because x does not depend on the page.
            QVector<QVector<VisualLine>> kopfreihen;
            for (int r = 0; r < block.rows.size(); ++r) {
                const Row& row = block.rows.at(r);
                const QVector<VisualLine> lines = layoutRow(row, unit, gap, measure);
                // The number of lines that have to fit together. A head row of 2 lines directly
                // above a row of 3 asks for 5, so the head is not left alone at the foot of a
                // page.
                int zusammen = lines.size();
                if (row.head) {
                    // A head row stays with the first row below it.
                    for (int k = r + 1; k < block.rows.size(); ++k) {
                        if (!block.rows.at(k).head) {
                            zusammen += layoutRow(block.rows.at(k), unit, gap, measure).size();
                            break;
                        }
                    }
                }
                if (!passt(zusammen)) {
                    neueSeite(true);
                    // Head rows are repeated above a body row only; a head row that moves to the
                    // new page is itself the head there.
                    if (!row.head)
                        for (const QVector<VisualLine>& kopfreihe : kopfreihen)
                            for (const VisualLine& line : kopfreihe)
                                setze(line);
                }
                for (const VisualLine& line : lines)
                    setze(line);
                leer = false;
                if (row.head)
                    kopfreihen.append(lines);
            }
        }

        // At least 1, since the list starts with one page: an empty print text still gives a page
        // with its foot.
        const int anzahl = seiten.size();
        for (int i = 0; i < anzahl; ++i) {
            // The writer already stands on its first page after begin(), so a new page is started
            // between pages only.
            if (i > 0)
                writer.newPage();
            for (const Gezeichnet& g : seiten.at(i)) {
                p.setFont(g.run.bold ? boldFont : plain);
                // g.y is the top of the line while drawText() expects the baseline, hence the
                // ascent. Tabs become blanks here, matching the width they were measured with.
                p.drawText(QPointF(g.x, g.y + ascent), pdfText(g.run.text));
            }
            const QString fuss = QStringLiteral("Seite %1 von %2").arg(i + 1).arg(anzahl);
            p.setFont(plain);
            p.drawText(QPointF(pageW - fmPlain.horizontalAdvance(fuss), pageH - lineH + ascent), fuss);
        }
        // Finishes the document. If that fails, the temporary file is discarded and the old file
        // stays.
        if (!p.end()) {
            file.cancelWriting();
            return fail(QStringLiteral("Die PDF-Datei %1 konnte nicht vollständig geschrieben werden.").arg(path));
        }
    }
    // Puts the finished file in place of the target; until this succeeds nothing at `path` has
    // changed.
    if (!file.commit())
        return fail(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(path, file.errorString()));
    return true;
}
