/*
 * Picks the format from the end of the file name and gives SaveFile a callback that builds the
 * protocol's text in it; a name with no known extension throws before SaveFile is called.
 */
#include "app/protocol_file.h"

#include <QByteArray>

#include <stdexcept>

#include "app/form1_texts.h"
#include "app/saved_file.h"
#include "app/translated_text.h"
#include "history/protocol_export.h"

std::optional<TProtocolFormat> ProtocolFormatOf(const QString& fileName)
{
    // Only the end of the name counts: "a.md.TEX" gives Latex, "a.tex.bak" none.
    if (fileName.endsWith(QStringLiteral(".tex"), Qt::CaseInsensitive))
        return TProtocolFormat::Latex;
    if (fileName.endsWith(QStringLiteral(".md"), Qt::CaseInsensitive))
        return TProtocolFormat::Markdown;
    return std::nullopt;
}

void SaveProtocol(const QString& fileName, const THistory& history, TNotation notation,
                  const std::optional<TProtocolTask>& task)
{
    const std::optional<TProtocolFormat> format = ProtocolFormatOf(fileName);
    if (!format)
        throw std::runtime_error(
            Tr(Texts::SaveProtocolFailed).arg(fileName, Tr(Texts::ProtocolExtensionRefused)).toStdString());
    // The callback holds references to the arguments and to format, which the check above has
    // shown to be set.
    SaveFile(
        fileName,
        [&] {
            return QByteArray::fromStdString(*format == TProtocolFormat::Latex
                                                 ? ProtocolLatexText(history, notation, task)
                                                 : ProtocolMarkdownText(history, notation, task));
        },
        Texts::SaveProtocolFailed);
}
