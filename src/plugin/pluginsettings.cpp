/*
 * Reads the settings file line by line over the values already held, so a key that is absent or
 * has an unusable value keeps its earlier setting. Unknown keys are ignored, and a repeated key
 * takes its last usable value.
 */
#include "pluginsettings.h"

#include <QFile>
#include <QTextStream>

void PluginSettings::load(const QString& path)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Splits at the first "=", so a value may contain further ones.
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("sign_key")) {
            signKey = value;
        } else if (key == QLatin1String("office_program")) {
            if (!value.isEmpty())
                officeProgram = value;
        } else if (key == QLatin1String("office_timeout")) {
            bool ok = false;
            // The whole value must be a positive number: "120" is taken, while "0" and "120s"
            // leave the timeout as it was.
            const int seconds = value.toInt(&ok);
            if (ok && seconds > 0)
                officeTimeoutSeconds = seconds;
        }
    }
}
