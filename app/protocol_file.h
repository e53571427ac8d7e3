#pragma once

#include <QString>

#include <optional>

#include "history/history.h"
#include "history/notation.h"
#include "history/protocol_export.h"

// The protocol saved as a file for a worksheet, in the format its name's
// extension asks for.

enum class TProtocolFormat { Latex, Markdown };

// ".tex" is LaTeX and ".md" Markdown, in any case; any other name asks for none.
std::optional<TProtocolFormat> ProtocolFormatOf(const QString& fileName);

// Writes ProtocolLatexText or ProtocolMarkdownText as UTF-8 through
// SaveFile. A name of another extension is refused before anything is
// written; every failure throws std::runtime_error with the message
// "Не удалось сохранить протокол в файл «…»: …" naming the file and the reason.
// The notation is the protocol window's choice; an open task goes around the
// steps.
void SaveProtocol(const QString& fileName, const THistory& history, TNotation notation = TNotation::Rows,
                  const std::optional<TProtocolTask>& task = std::nullopt);
