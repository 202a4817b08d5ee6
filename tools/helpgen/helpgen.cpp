// Renders the help documents of the database programs to A4 PDF files at build time.
//
// Usage: helpgen <source.md> <output.pdf> [<source.md> <output.pdf> ...]
//
// A source is UTF-8 text in a small Markdown subset: a first line "# " with the document
// title, "## " and "### " headings, paragraphs separated by empty lines (lines of one
// paragraph are joined), "- " bullet items and "1. " numbered items (an indented line
// continues the item), and **bold** inside any text. Anything else is taken as paragraph
// text. A source that is not valid UTF-8 or has no title fails the run; an output file is
// written whole or not at all.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Layout and painting both run in units of this resolution: a 9.5-point font is 9.5 / 72 * 300,
// about 40 units high.
constexpr int kResolution = 300;          // dots per inch of the PDF's device
constexpr double kMarginMm = 18.0;        // page margins on all four sides
constexpr double kBodyPoints = 9.5;       // running text
constexpr double kFooterPoints = 8.0;

// One parsed piece of the source, with its marker removed and continuation lines joined by spaces.
// The text still holds its ** markers, which insertInline() resolves.
struct Block {
    enum class Kind { Title, Heading, Subheading, Paragraph, Bullet, Numbered };
    Kind kind;
    QString text;
};

// Only prints to stderr. Callers signal the failure through their own return value, and main()
// also uses it for a warning that does not fail the run.
void fail(const QString& message)
{
    std::fprintf(stderr, "helpgen: %s\n", qPrintable(message));
}

// Reads the whole file and checks it before any output is opened. On failure it has already
// reported the reason and returns nullopt, so callers add no message.
std::optional<QString> readSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1").arg(path));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // Stateless makes a sequence cut off at the end of the file an error instead of keeping it for
    // a further call.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens when the result becomes a QString, so hasError() can be asked only after
    // this line.
    QString text = decode(bytes);
    if (decode.hasError()) {
        fail(QStringLiteral("%1 is not valid UTF-8").arg(path));
        return std::nullopt;
    }
    // A byte order mark left at the front would hide the "# " that the next test looks for.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (!text.startsWith(QLatin1String("# "))) {
        fail(QStringLiteral("%1 does not begin with a \"# \" title line").arg(path));
        return std::nullopt;
    }
    return text;
}

// Goes through the source line by line, each line either starting a block or extending the last
// one. readSource() has ensured that the first line starts with "# ", so the first block is the
// title; a later "# " line becomes a heading.
std::vector<Block> parse(const QString& source)
{
    // White space after the dot is required, so "1.5 mm" stays paragraph text. For "12. Save" the
    // match covers four characters and the text kept is "Save"; the typed number is dropped and
    // the list counts for itself.
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\.\\s+"));
    std::vector<Block> blocks;
    // Becomes true only after a block was pushed, which is what makes blocks.back() valid below.
    // Headings leave it false, so the line after a heading starts its own paragraph.
    bool open = false; // the last block takes continuation lines
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            open = false;
            continue;
        }
        // at(0) is valid because blank lines were skipped above. Indentation also keeps "- " or
        // "1. " from starting an item: such a line is joined to the open block as text.
        const bool indented = line.at(0).isSpace();
        auto start = [&](Block::Kind kind, const QString& text, bool takesMore) {
            blocks.push_back({kind, text.trimmed()});
            open = takesMore;
        };
        if (line.startsWith(QLatin1String("### ")))
            start(Block::Kind::Subheading, line.mid(4), false);
        else if (line.startsWith(QLatin1String("## ")))
            start(Block::Kind::Heading, line.mid(3), false);
        else if (line.startsWith(QLatin1String("# ")))
            start(blocks.empty() ? Block::Kind::Title : Block::Kind::Heading, line.mid(2), false);
        else if (!indented && (line.startsWith(QLatin1String("- ")) || line.startsWith(QLatin1String("* "))))
            start(Block::Kind::Bullet, line.mid(2), true);
        else if (!indented && numbered.match(line).hasMatch())
            start(Block::Kind::Numbered, line.mid(numbered.match(line).capturedLength()), true);
        else if (open && (indented || blocks.back().kind == Block::Kind::Paragraph))
            blocks.back().text += QLatin1Char(' ') + trimmed;
        else
            start(Block::Kind::Paragraph, trimmed, true);
    }
    return blocks;
}

// Inserts text with its **bold** runs.
void insertInline(QTextCursor& cursor, const QString& text, const QTextCharFormat& base)
{
    // Splitting puts the bold parts at odd indexes: "a **b** c" gives "a ", "b", " c". Text that
    // begins with a marker yields an empty first run, so the parity still holds.
    const QStringList runs = text.split(QStringLiteral("**"));
    for (qsizetype i = 0; i < runs.size(); ++i) {
        QTextCharFormat f = base;
        if (i % 2 == 1)
            f.setFontWeight(QFont::Bold);
        cursor.insertText(runs[i], f);
    }
}

// The families are tried in this order. main() compares the resolved font with the same two names,
// so a change here needs one there.
QFont documentFont(double points)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    return font;
}

// Builds the document; returns its title.
QString build(QTextDocument& doc, const std::vector<Block>& blocks)
{
    QString title;
    QTextCursor cursor(&doc);
    // Null means that the next item opens a new list.
    QTextList* list = nullptr;
    Block::Kind listKind = Block::Kind::Paragraph;
    bool first = true;
    bool previousWasItem = false;
    for (const Block& b : blocks) {
        QTextBlockFormat block;
        QTextCharFormat chars;
        chars.setFont(documentFont(kBodyPoints));
        block.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
        switch (b.kind) {
        case Block::Kind::Title:
            title = b.text;
            chars.setFont(documentFont(20));
            chars.setFontWeight(QFont::Bold);
            block.setBottomMargin(14);
            // Draws a rule across the full text width under the title.
            block.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                              QTextLength(QTextLength::PercentageLength, 100));
            break;
        case Block::Kind::Heading:
            chars.setFont(documentFont(13));
            chars.setFontWeight(QFont::Bold);
            chars.setForeground(QColor(0x1f, 0x3a, 0x68));
            block.setTopMargin(11);
            block.setBottomMargin(4);
            break;
        case Block::Kind::Subheading:
            chars.setFont(documentFont(11.5));
            chars.setFontWeight(QFont::Bold);
            block.setTopMargin(8);
            block.setBottomMargin(2);
            break;
        case Block::Kind::Paragraph:
            block.setBottomMargin(5);
            if (previousWasItem)
                block.setTopMargin(4);
            break;
        case Block::Kind::Bullet:
        case Block::Kind::Numbered:
            block.setBottomMargin(3);
            break;
        }
        // A new document already holds one empty block. The first block takes it over; inserting
        // one instead would leave an empty line above the title.
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        // The block itself must carry the font too, since keepHeadingsWithText() recognises
        // headings by the block's character format, not by its text runs.
        cursor.setBlockCharFormat(chars);

        const bool item = b.kind == Block::Kind::Bullet || b.kind == Block::Kind::Numbered;
        // Only adjacent items of one kind share a list. Any other block between them, or a change
        // from bullets to numbers, starts a new list.
        if (!item || b.kind != listKind)
            list = nullptr;
        if (item) {
            // createList() makes the current block the first item; later blocks come with a fresh
            // format and have to be added to the list.
            if (!list) {
                QTextListFormat lf;
                lf.setStyle(b.kind == Block::Kind::Bullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
                lf.setIndent(1);
                list = cursor.createList(lf);
            } else {
                list->add(cursor.block());
            }
        }
        listKind = b.kind;
        previousWasItem = item;
        insertInline(cursor, b.text, chars);
    }
    return title;
}

// Moves every heading whose following block starts on a later page onto that page, so no
// heading stands alone at the foot of a page.
void keepHeadingsWithText(QTextDocument& doc)
{
    const double pageHeight = doc.pageSize().height();
    // Each round moves at most one heading, because a new page break shifts everything after it.
    // The limit bounds the number of layouts.
    for (int round = 0; round < 20; ++round) {
        bool moved = false;
        QAbstractTextDocumentLayout* layout = doc.documentLayout();
        layout->documentSize(); // lays the whole document out; lines exist from here on
        for (QTextBlock b = doc.begin(); b.isValid() && b.next().isValid(); b = b.next()) {
            const QTextCharFormat f = b.charFormat();
            // The size limit is 10 points: bold blocks of 11.5 points and more pass, body text at
            // 9.5 does not. A bold run inside a paragraph does not count, as it is not part of the
            // block's format.
            if (f.fontWeight() != QFont::Bold || f.fontPointSize() <= kBodyPoints + 0.5 || b.textList())
                continue;
            // A heading that already has its break is passed over, so every round that moves
            // something makes progress.
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            const QTextBlock next = b.next();
            const QTextLayout* nextLayout = next.layout();
            if (!nextLayout || nextLayout->lineCount() == 0)
                continue;
            const double headingTop = layout->blockBoundingRect(b).top();
            // The first line's own offset is added because the line can be placed lower than the
            // top of its block. With pages 3000 high, a heading at 2950 and a line at 3010 fall on
            // pages 0 and 1, so the heading moves.
            const double nextLineTop = layout->blockBoundingRect(next).top() + nextLayout->lineAt(0).y();
            if (std::floor(headingTop / pageHeight) < std::floor(nextLineTop / pageHeight)) {
                QTextCursor c(b);
                QTextBlockFormat bf = b.blockFormat();
                bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                c.setBlockFormat(bf);
                moved = true;
                // The positions read so far are outdated now, so the search starts again with a
                // new layout.
                break;
            }
        }
        if (!moved)
            return;
    }
}

// Takes one source through reading, parsing, layout and painting. Every early return leaves `out`
// uncommitted, so an existing output file keeps its content. The declaration order matters: the
// painter is destroyed before the writer, and the writer before the file it writes to.
bool render(const QString& sourcePath, const QString& outputPath)
{
    const std::optional<QString> source = readSource(sourcePath);
    if (!source)
        return false;
    const std::vector<Block> blocks = parse(*source);

    QSaveFile out(outputPath);
    if (!out.open(QIODevice::WriteOnly)) {
        fail(QStringLiteral("cannot write %1").arg(outputPath));
        return false;
    }
    QPdfWriter writer(&out);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Lumora helpgen"));

    QTextDocument doc;
    // Set before any text is laid out, so that fonts are measured in the PDF's units, the same
    // ones the page size below is given in.
    doc.documentLayout()->setPaintDevice(&writer);
    doc.setDefaultFont(documentFont(kBodyPoints));
    // The writer's page layout already supplies the margins.
    doc.setDocumentMargin(0);
    const QString title = build(doc, blocks);
    writer.setTitle(title);

    const QRect paintRect = writer.pageLayout().paintRectPixels(kResolution);
    const QFont footerFont = documentFont(kFooterPoints);
    // Three text lines are reserved: one third is the gap above the rule, the other two hold the
    // footer text.
    const int footerHeight = QFontMetrics(footerFont, &writer).height() * 3;
    const QSizeF body(paintRect.width(), paintRect.height() - footerHeight);
    // Fixes the wrapping width and cuts the document into pages of this height.
    // keepHeadingsWithText() needs that height, and the pages are counted only after it, since its
    // breaks can add some.
    doc.setPageSize(body);
    keepHeadingsWithText(doc);

    QPainter painter;
    if (!painter.begin(&writer)) {
        fail(QStringLiteral("cannot start the PDF %1").arg(outputPath));
        return false;
    }
    const int pages = doc.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.save();
        // The document is one tall strip. With a body height of 3000, page index 2 shows 6000 to
        // 9000, moved up by 6000. The clip is set after the translation and is therefore in
        // document coordinates.
        const QRectF clip(0, page * body.height(), body.width(), body.height());
        painter.translate(0, -clip.top());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        doc.documentLayout()->draw(&painter, context);
        // Removes the shift and the clip, which would otherwise cut off the footer below the body.
        painter.restore();

        // Footer: a thin rule, the title at the left, the page number at the right.
        const double rule = body.height() + footerHeight / 3.0;
        // 300 / 144 is about 2.1 units, half a point.
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), kResolution / 144.0));
        painter.drawLine(QPointF(0, rule), QPointF(body.width(), rule));
        painter.setFont(footerFont);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        const QRectF footer(0, rule, body.width(), paintRect.height() - rule);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
    }
    // The PDF is completed here, so this has to come before the commit.
    if (!painter.end()) {
        fail(QStringLiteral("cannot finish the PDF %1").arg(outputPath));
        return false;
    }
    // Only now does the finished file take the place of the output path.
    if (!out.commit()) {
        fail(QStringLiteral("cannot write %1").arg(outputPath));
        return false;
    }
    return true;
}

} // namespace

// Returns 2 for wrong usage, 1 when at least one pair failed and 0 otherwise.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Taken from the application, after Qt has removed the options it handles itself, such as
    // -platform.
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() % 2 != 0) {
        fail(QStringLiteral("usage: helpgen <source.md> <output.pdf> [<source.md> <output.pdf> ...]"));
        return 2;
    }
    // QFontInfo tells which font was really chosen, while the QFont only repeats the request.
    const QFontInfo resolved(documentFont(kBodyPoints));
    if (resolved.family() != QLatin1String("Liberation Sans") && resolved.family() != QLatin1String("DejaVu Sans"))
        fail(QStringLiteral("warning: neither Liberation Sans nor DejaVu Sans is installed; using %1")
                 .arg(resolved.family()));
    bool ok = true;
    // render() stands to the left of &&, so a failed pair does not keep the later ones from being
    // rendered.
    for (qsizetype i = 0; i < args.size(); i += 2)
        ok = render(args[i], args[i + 1]) && ok;
    return ok ? 0 : 1;
}
