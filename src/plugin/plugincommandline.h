#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One "-i" input and the options that followed it before the kind ("psw" for a merge input).
struct PluginInput
{
    QString path;
    QMap<QString, QString> options;
};

// The converter's command line:
//   -Dfile.encoding=UTF-8 -jar <settings file> body -o <Base64 output> -sign <signature>
// where the body holds "-i <Base64 path>" pairs, "-convert <kind>" or "-operate <kind>" and
// "-options key=value;key=value". An "-options" that follows an input and comes before the kind
// belongs to that input; one after the kind belongs to the run.
class PluginCommandLine
{
public:
    // Reads the arguments after the program name; false with a reason when they do not parse.
    bool parse(const QStringList& arguments, QString* error);

    // Splits "key=value;key=value". Because values are passed unescaped, "psw" takes the whole
    // rest of the text, so a password may hold ";" and "=" (every caller puts it last).
    static QMap<QString, QString> parseOptions(const QString& text);

    // The secrets that came on standard input, so that no other user reads them on the command
    // line: one line per input, in input order, each the Base64 of the UTF-8 bytes of that input's
    // open password (an empty line for none).
    void setSecrets(const QByteArray& standardInput);

    // True when signature is the MD5 (hex) of key + Base64 output text + key; an empty key
    // accepts nothing.
    bool signatureMatches(const QString& key) const;

    const QList<PluginInput>& inputs() const { return m_inputs; }
    const QString& flag() const { return m_flag; }
    const QString& kind() const { return m_kind; }
    const QString& outputPath() const { return m_output; }
    const QString& settingsPath() const { return m_settings; }
    QString option(const QString& key) const { return m_options.value(key); }
    bool hasOption(const QString& key) const { return m_options.contains(key); }
    // The open password of input i: its own "psw" option, else its line on standard input, else the
    // run's "psw" option.
    QString password(int i) const;

private:
    QList<PluginInput> m_inputs;
    QMap<QString, QString> m_options;
    QStringList m_secrets;
    QString m_flag;
    QString m_kind;
    QString m_output;
    QByteArray m_outputBase64;
    QString m_sign;
    QString m_settings;
};
