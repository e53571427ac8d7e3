#pragma once

#include <QString>

class QLineEdit;

// Marks a field whose text was refused: a red frame, two pixels wide, drawn over the field and
// an accessible description saying why, both until the field's text changes,
// when the description the field had comes back. Marking a marked field
// again changes nothing.
void MarkField(QLineEdit& field, const QString& description);
bool IsFieldMarked(const QLineEdit& field);
// A marked field's descriptions said again, in another language: the mark's,
// and the one that comes back when the mark goes. An unmarked field is left.
void RewordFieldMark(QLineEdit& field, const QString& description, const QString& previous);
