/*
 * Runs the planner for pages 0 to pageCount − 1 on a pool of threads and hands the results to one
 * consumer in page order. Each worker claims the next page number under the mutex, plans it with
 * the lock released, and parks the result in m_ready. take waits for its page, removes it and
 * records how far the consumer has come, which lets workers start further pages. One condition
 * variable serves both sides, so every change notifies all waiters. The destructor raises
 * m_stopping and joins, so pages not yet claimed are never planned.
 */
#include "gui/output/PagePlans.h"

#include <QThread>

#include <algorithm>

namespace {

// How many pages each worker may plan ahead of the writer: enough to keep every core busy,
// few enough that memory stays flat however many pages there are.
constexpr int kPagesAheadPerThread = 4;

} // namespace

PagePlans::PagePlans(int pageCount, int dotsPerInch, PdfFaces &faces, Planner planner)
    : m_pageCount(pageCount), m_planner(std::move(planner)),
      m_pagesAhead(kPagesAheadPerThread * std::max(1, QThread::idealThreadCount()))
{
    // One thread per page at most, and at least one even for zero pages; that thread finds
    // m_nextPage >= m_pageCount at once and returns.
    const int threads = std::clamp(QThread::idealThreadCount(), 1, std::max(pageCount, 1));
    for (int thread = 0; thread < threads; ++thread)
        m_threads.emplace_back([this, dotsPerInch, &faces] { work(dotsPerInch, faces); });
}

PagePlans::~PagePlans()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

PagePlan PagePlans::take(int page)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this, page] { return m_ready.count(page) > 0; });
    const auto found = m_ready.find(page);
    PagePlan plan = std::move(found->second);
    m_ready.erase(found);
    // Opens the window for the workers. With 8 cores m_pagesAhead is 32, so after page 10 is taken
    // m_takenPages is 11 and workers may claim pages up to 42.
    m_takenPages = page + 1;
    lock.unlock();
    m_changed.notify_all();
    return plan;
}

void PagePlans::work(int dotsPerInch, PdfFaces &faces)
{
    CellTexts texts(dotsPerInch, faces);
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] {
            return m_stopping || m_nextPage >= m_pageCount || m_nextPage < m_takenPages + m_pagesAhead;
        });
        if (m_stopping || m_nextPage >= m_pageCount)
            return;
        const int page = m_nextPage++;
        lock.unlock();
        PagePlan plan = m_planner(page, texts);
        lock.lock();
        m_ready.emplace(page, std::move(plan));
        lock.unlock();
        m_changed.notify_all();
    }
}
