// Build tool: writes the program's icon at each size asked for, as <folder>/<size>/<name>, scaled
// down smoothly from the edition's logo. Used by the install rules for the hicolor icon theme.
#include <QDir>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: kv_icon_sizes LOGO FOLDER NAME SIZE...\n");
        return 2;
    }
    const QImage logo(QString::fromLocal8Bit(argv[1]));
    if (logo.isNull()) {
        std::fprintf(stderr, "kv_icon_sizes: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QString folder = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/') + QString::number(size);
        const QImage icon = logo.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (size <= 0 || !QDir().mkpath(folder) ||
            !icon.save(folder + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]), "PNG")) {
            std::fprintf(stderr, "kv_icon_sizes: cannot write the %s px icon\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
