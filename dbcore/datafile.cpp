#include "dbcore/datafile.h"

#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"
#include "platform/gui/recordlist.h"

#include <QFileInfo>

namespace dbcore {

using platform::ListItem;
using platform::RecordListModel;

ReadStatus readDataFile(RecordListModel& list, const QString& path, bool append)
{
    if (!append)
        list.clear();
    const QString real = platform::resolveExisting(path);
    if (!QFileInfo(real).isFile())
        return ReadStatus::Ok;
    const std::optional<QByteArray> bytes = platform::readAll(real);
    if (!bytes)
        return ReadStatus::ReadError;

    const int columns = list.columnHeaderCount();
    const char* p = bytes->constData();
    const char* const end = p + bytes->size();
    std::vector<ListItem> items;
    items.reserve(static_cast<size_t>(bytes->size() / 64 + 1));
    bool stopped = false;
    while (p < end) {
        // One line: up to CR LF, a lone CR, or the end; an LF alone stays in the line.
        const char* lineEnd = p;
        while (lineEnd < end && *lineEnd != '\r')
            ++lineEnd;
        if (columns == 0) {
            // A record without its text cannot be added: the read ends here.
            stopped = true;
            break;
        }
        ListItem item;
        item.fields.reserve(static_cast<size_t>(columns));
        const char* f = p;
        int k = 0;   // field number
        if (lineEnd > p) {
            while (k <= columns) {
                const char* fe = f;
                while (fe < lineEnd && *fe != '\t')
                    ++fe;
                const QString value = platform::fromAnsi(QByteArrayView(f, fe - f));
                if (k == 0)
                    item.key = value;
                else
                    item.fields.push_back(value);
                ++k;
                if (fe >= lineEnd)
                    break;
                f = fe + 1;
            }
        }
        item.fields.resize(static_cast<size_t>(columns));
        items.push_back(std::move(item));
        p = lineEnd;
        if (p < end && *p == '\r') {
            ++p;
            if (p < end && *p == '\n')
                ++p;
        }
    }
    const size_t parsed = items.size();
    const int added = list.appendItems(std::move(items));
    if (static_cast<size_t>(added) < parsed)
        stopped = true;
    return stopped ? ReadStatus::StoppedEarly : ReadStatus::Ok;
}

QByteArray encodeRecords(const RecordListModel& list)
{
    const int n = list.columnHeaderCount();
    QByteArray out;
    out.reserve(list.count() * 64);
    for (int row = 0; row < list.count(); ++row) {
        const ListItem& item = list.item(row);
        platform::appendAnsi(out, item.key);
        for (int k = 0; k < n; ++k) {
            out += '\t';
            if (static_cast<size_t>(k) < item.fields.size())
                platform::appendAnsi(out, item.fields[static_cast<size_t>(k)]);
        }
        out += "\r\n";
    }
    return out;
}

bool writeDataFile(const RecordListModel& list, const QString& path)
{
    return platform::writeFileAtomic(platform::resolveExisting(path), encodeRecords(list));
}

} // namespace dbcore
