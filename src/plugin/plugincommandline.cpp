/*
 * Turns the program's arguments and standard input into the inputs, options and passwords of one
 * run. The parser walks the arguments as name and value pairs and uses the position of the kind to
 * decide whether options belong to an input or to the run. It only checks that a signature is
 * present; comparing it with the key is a separate call, made after parsing because it needs the
 * stored output text. Passwords are looked up on demand from three places, so standard input can
 * be handed over separately.
 */
#include "plugincommandline.h"

#include <QCryptographicHash>
#include <QDir>

namespace {

// Decodes strictly: a character outside the Base64 alphabet fails the whole path instead of being
// skipped. Empty results and paths with a NUL character are refused too, as a NUL would cut the
// path short in C string calls.
bool decodePath(const QString& base64, QString* path)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return false;
    *path = QString::fromUtf8(decoded.decoded);
    return !path->contains(QChar(0));
}

} // namespace

// Walks the text piece by piece. For "pages=1-3;psw=a;b=c" the first "=" is at 5 and the first ";"
// at 9, so "pages" gets the 3 characters "1-3" and the scan resumes at 10. There the key is "psw",
// which takes "a;b=c" and ends the loop. Keys are trimmed but values are kept exactly, and a
// repeated key keeps its last value.
QMap<QString, QString> PluginCommandLine::parseOptions(const QString& text)
{
    QMap<QString, QString> options;
    int pos = 0;
    while (pos < text.size()) {
        const int eq = text.indexOf(QLatin1Char('='), pos);
        const int semi = text.indexOf(QLatin1Char(';'), pos);
        // The next "=" counts only if it comes before the next ";". In "a;b=1" the piece "a" ends
        // at 1, before the "=" at 3, so "a" gets an empty value and "b" is read in the next round.
        if (eq < 0 || (semi >= 0 && semi < eq)) {
            // A piece without "=": a key with an empty value.
            const int end = semi < 0 ? text.size() : semi;
            const QString key = text.mid(pos, end - pos).trimmed();
            if (!key.isEmpty())
                options.insert(key, QString());
            pos = end + 1;
            continue;
        }
        const QString key = text.mid(pos, eq - pos).trimmed();
        if (key == QLatin1String("psw")) {
            options.insert(key, text.mid(eq + 1));
            break;
        }
        const int end = semi < 0 ? text.size() : semi;
        options.insert(key, text.mid(eq + 1, end - eq - 1));
        pos = end + 1;
    }
    return options;
}

// Stops at the first problem and reports it through error. Members filled up to that point keep
// their values, so the object should not be used after a false result.
bool PluginCommandLine::parse(const QStringList& arguments, QString* error)
{
    auto fail = [error](const QString& why) {
        *error = why;
        return false;
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg.startsWith(QLatin1String("-D")))
            continue; // runtime properties of the frame (file encoding): UTF-8 is the only one used
        if (i + 1 >= arguments.size())
            return fail(QStringLiteral("The argument %1 has no value.").arg(arg));
        // Taking the value here moves the index past it, so a value that itself starts with "-" is
        // not read as an argument name.
        const QString value = arguments.at(++i);
        if (arg == QLatin1String("-jar")) {
            m_settings = value;
        } else if (arg == QLatin1String("-i")) {
            // Inputs must come before the kind, because the kind marks where options stop
            // belonging to an input.
            if (!m_kind.isEmpty())
                return fail(QStringLiteral("An input follows the kind of the run."));
            PluginInput input;
            if (!decodePath(value, &input.path))
                return fail(QStringLiteral("An input path is not Base64 text."));
            m_inputs.append(input);
        } else if (arg == QLatin1String("-convert") || arg == QLatin1String("-operate")) {
            if (!m_kind.isEmpty())
                return fail(QStringLiteral("The run names two kinds."));
            m_flag = arg.mid(1);
            m_kind = value;
        } else if (arg == QLatin1String("-options")) {
            const QMap<QString, QString> parsed = parseOptions(value);
            // Options that come before both an input and the kind have no input to attach to and
            // go to the run.
            if (m_kind.isEmpty() && !m_inputs.isEmpty()) {
                for (auto it = parsed.begin(); it != parsed.end(); ++it)
                    m_inputs.last().options.insert(it.key(), it.value());
            } else {
                for (auto it = parsed.begin(); it != parsed.end(); ++it)
                    m_options.insert(it.key(), it.value());
            }
        } else if (arg == QLatin1String("-o")) {
            // The encoded text is kept as received because the signature is computed over it, not
            // over the decoded path.
            m_outputBase64 = value.toLatin1();
            if (!decodePath(value, &m_output))
                return fail(QStringLiteral("The output path is not Base64 text."));
        } else if (arg == QLatin1String("-sign")) {
            m_sign = value;
        } else {
            return fail(QStringLiteral("Unknown argument %1.").arg(arg));
        }
    }
    if (m_sign.isEmpty())
        return fail(QStringLiteral("The run is not signed."));
    if (m_output.isEmpty())
        return fail(QStringLiteral("No output path."));
    if (m_kind.isEmpty())
        return fail(QStringLiteral("No conversion named."));
    if (m_inputs.isEmpty())
        return fail(QStringLiteral("No input file."));
    if (QDir::isRelativePath(m_output))
        return fail(QStringLiteral("The output path is not absolute."));
    for (const PluginInput& input : m_inputs) {
        if (QDir::isRelativePath(input.path))
            return fail(QStringLiteral("An input path is not absolute."));
    }
    return true;
}

bool PluginCommandLine::signatureMatches(const QString& key) const
{
    // An empty key is refused first; otherwise a missing key in the settings would still yield a
    // computable signature.
    if (key.isEmpty() || m_outputBase64.isEmpty())
        return false;
    const QByteArray text = key.toUtf8() + m_outputBase64 + key.toUtf8();
    const QByteArray md5 = QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
    return QString::fromLatin1(md5).compare(m_sign, Qt::CaseInsensitive) == 0;
}

void PluginCommandLine::setSecrets(const QByteArray& standardInput)
{
    // Replaces earlier secrets. A final line break adds an empty last entry, which does no harm
    // because empty entries count as no password.
    m_secrets.clear();
    for (const QByteArray& line : standardInput.split('\n'))
        m_secrets << QString::fromUtf8(QByteArray::fromBase64(line.trimmed()));
}

QString PluginCommandLine::password(int i) const
{
    // An input's own "psw" wins even when it is empty, whereas an empty line from standard input
    // falls through to the run's option. An index outside either list also ends at the run's
    // option.
    if (i >= 0 && i < m_inputs.size() && m_inputs.at(i).options.contains(QStringLiteral("psw")))
        return m_inputs.at(i).options.value(QStringLiteral("psw"));
    if (i >= 0 && i < m_secrets.size() && !m_secrets.at(i).isEmpty())
        return m_secrets.at(i);
    return m_options.value(QStringLiteral("psw"));
}
