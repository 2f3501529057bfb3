#pragma once

#include "HelvaneKit/results/FieldwiseValue.h"
#include "HelvaneKit/results/ResultAvailability.h"

#include <QString>

// One file the work produced, and whether it can be reached now.
struct FilePreviewData : FieldwiseValue<FilePreviewData> {
    FilePreviewData() = default;
    FilePreviewData(QString artifactId, QString name, QString mime, qint64 bytes, QString storage,
                    ResultAvailability availability)
        : artifactId(std::move(artifactId)),
          name(std::move(name)),
          mime(std::move(mime)),
          bytes(bytes),
          storage(std::move(storage)),
          availability(std::move(availability)) {}

    QString artifactId;
    QString name;
    QString mime;
    qint64 bytes = 0;
    // Where the file is stored, as display text.
    QString storage;
    ResultAvailability availability;

    auto fields() const { return std::tie(artifactId, name, mime, bytes, storage, availability); }
};
