#pragma once

#include "HelvaneKit/results/ApprovalCardData.h"
#include "HelvaneKit/results/BeforeAfterData.h"
#include "HelvaneKit/results/CollaborationGraph.h"
#include "HelvaneKit/results/ConnectionReceiptData.h"
#include "HelvaneKit/results/DiagnosticsData.h"
#include "HelvaneKit/results/DraftCarouselData.h"
#include "HelvaneKit/results/FilePreviewData.h"
#include "HelvaneKit/results/MetricData.h"
#include "HelvaneKit/results/NarrativeData.h"
#include "HelvaneKit/results/PlanData.h"
#include "HelvaneKit/results/ResearchData.h"
#include "HelvaneKit/results/SeriesData.h"
#include "HelvaneKit/results/StatusData.h"
#include "HelvaneKit/results/TableData.h"
#include "HelvaneKit/results/TestReportData.h"

#include <QList>

#include <variant>

// One typed payload of a result, of one of seventeen cases. Payloads live in
// memory only: nothing writes or reads them. Two payloads are equal when they
// are the same case with equal contents; a metric never equals a group
// holding that one figure.
struct ResultData {
    // The cases in their fixed order; the position is what a hash starts with.
    enum class Case {
        metric,
        series,
        beforeAfter,
        plan,
        collaboration,
        research,
        drafts,
        approval,
        diagnostics,
        table,
        metricGroup,
        status,
        narrative,
        citations,
        file,
        testReport,
        connectionReceipt
    };

    using Payload = std::variant<MetricData, SeriesData, BeforeAfterData, PlanData, CollaborationGraph, ResearchData,
                                 DraftCarouselData, ApprovalCardData, DiagnosticsData, TableData, QList<MetricData>,
                                 StatusData, NarrativeData, QList<ResearchData::Source>, FilePreviewData,
                                 TestReportData, ConnectionReceiptData>;

    Payload payload;

    Case kind() const { return Case(payload.index()); }

    friend bool operator==(const ResultData& a, const ResultData& b) {
        return a.payload.index() == b.payload.index() &&
               std::visit(
                   [&b]<typename T>(const T& mine) { return fieldwise::Field<T>::equal(mine, std::get<T>(b.payload)); },
                   a.payload);
    }
    friend size_t qHash(const ResultData& data, size_t seed = 0) {
        seed = qHash(data.payload.index(), seed);
        return std::visit([seed]<typename T>(const T& payload) { return fieldwise::Field<T>::hash(payload, seed); },
                          data.payload);
    }
};
