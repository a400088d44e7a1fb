/*
 * Runs a callable on a new thread with the requested stack size and blocks until it ends; an
 * exception from the callable is stored in a Job and rethrown here after the join.
 */
#include "DeepStack.h"

#include <exception>
#include <pthread.h>

namespace qhengine {

namespace {

struct Job {
    const std::function<void()>* work;
    std::exception_ptr error;
};

void* runJob(void* arg) {
    auto* job = static_cast<Job*>(arg);
    try {
        (*job->work)();
    } catch (...) {
        job->error = std::current_exception();
    }
    return nullptr;
}

} // namespace

bool RunWithStack(std::size_t stackBytes, const std::function<void()>& work) {
    Job job{&work, nullptr};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stackBytes);
    pthread_t thread;
    const int failed = pthread_create(&thread, &attr, runJob, &job);
    pthread_attr_destroy(&attr);
    if (failed)
        return false;
    pthread_join(thread, nullptr);
    // After the join, the thread no longer touches job.
    if (job.error)
        std::rethrow_exception(job.error);
    return true;
}

} // namespace qhengine
