#include "picture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <cstdio>

namespace {

void fail(const QString &msg)
{
    std::fprintf(stderr, "signgen: %s\n", qPrintable(msg));
}

} // namespace

int main(int argc, char **argv)
{
    // Runs in the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: signgen <bank-source-dir> <out-dir>\n");
        return 2;
    }
    const QDir src(args.at(1));
    if (!src.exists()) {
        fail(QStringLiteral("no such folder: %1").arg(args.at(1)));
        return 2;
    }
    if (!QDir().mkpath(args.at(2))) {
        fail(QStringLiteral("cannot create folder: %1").arg(args.at(2)));
        return 2;
    }
    const QDir out(args.at(2));

    static const QRegularExpression idLine(QStringLiteral("^\\[(\\d{6})\\]\\s*$"));
    QSet<QString> written;
    int errors = 0;
    const QStringList files = src.entryList({QStringLiteral("*.q")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        QFile f(src.filePath(name));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            fail(QStringLiteral("%1: cannot read").arg(f.fileName()));
            ++errors;
            continue;
        }
        QTextStream in(&f);
        in.setEncoding(QStringConverter::Utf8);
        QString id;
        int lineNo = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            ++lineNo;
            if (line.trimmed().isEmpty()) {
                id.clear(); // records end at a blank line
                continue;
            }
            const auto m = idLine.match(line.trimmed());
            if (m.hasMatch()) {
                id = m.captured(1);
                continue;
            }
            if (!line.startsWith(QLatin1String("pic:")))
                continue;
            const QString where = QStringLiteral("%1:%2: record [%3]").arg(f.fileName()).arg(lineNo).arg(id.isEmpty() ? QStringLiteral("?") : id);
            if (id.isEmpty()) {
                fail(where + QStringLiteral(": pic line outside a record"));
                ++errors;
                continue;
            }
            try {
                const QImage img = renderPicture(line.mid(4).trimmed());
                const QString path = out.filePath(id + QStringLiteral(".jpg"));
                if (!img.save(path, "JPG", 90)) {
                    fail(QStringLiteral("%1: cannot write %2").arg(where, path));
                    ++errors;
                    continue;
                }
                written.insert(id + QStringLiteral(".jpg"));
            } catch (const PictureError &e) {
                fail(QStringLiteral("%1: %2").arg(where, QString::fromStdString(e.what())));
                ++errors;
            }
        }
    }
    if (errors) {
        fail(QStringLiteral("%1 picture line(s) could not be drawn").arg(errors));
        return 1;
    }
    // A question that lost its picture must not leave an orphan behind: the
    // bank compiler refuses pictures that belong to no question.
    static const QRegularExpression pictureName(QStringLiteral("^\\d{6}\\.jpg$"));
    for (const QString &name : out.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
        if (pictureName.match(name).hasMatch() && !written.contains(name))
            QFile::remove(out.filePath(name));
    }
    std::printf("signgen: %d picture(s) written to %s\n", int(written.size()), qPrintable(out.path()));
    return 0;
}
