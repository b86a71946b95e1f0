#pragma once

#include "gui/output/PagePlan.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// The plans of a document's pages worked out on every core, a few pages ahead of the writer,
// and handed over in page order, so that shaping and compressing one page overlaps writing the
// page before. Each worker thread lays texts out with its own CellTexts.
class PagePlans
{
public:
    using Planner = std::function<PagePlan(int page, CellTexts &texts)>;

    // planner must be safe to call from several threads at once.
    PagePlans(int pageCount, int dotsPerInch, PdfFaces &faces, Planner planner);
    // Stops planning pages that have not been taken.
    ~PagePlans();
    PagePlans(const PagePlans &) = delete;
    PagePlans &operator=(const PagePlans &) = delete;

    // The plan of the page, waiting for it; pages are taken in order, from 0.
    PagePlan take(int page);

private:
    void work(int dotsPerInch, PdfFaces &faces);

    const int m_pageCount;
    const Planner m_planner;
    const int m_pagesAhead;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<int, PagePlan> m_ready;
    int m_nextPage = 0;
    int m_takenPages = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};
