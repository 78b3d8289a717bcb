// LoadWorker: parses the bytes of one level file on a worker thread. A
// one-shot job: DoWork() parses the whole file and stops the worker. A stop
// asked for by the owner is honoured between colours and between regions.
//
//   auto worker = std::make_shared<coloring::LoadWorker>(std::move(bytes));
//   worker->StartWorker();
//   // main thread, once a frame:
//   if (worker->Stopped() && worker->error.empty() && worker->Complete()) use(worker->data);
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "coloring/level_format/level_file_data.h"
#include "framework/workers/worker.h"

namespace coloring {

class LoadWorker : public Quillon::Worker {
public:
    explicit LoadWorker(std::vector<std::uint8_t> bytes) : levelFileBytes(std::move(bytes)) {}

    // The whole file; owned by the worker until it has stopped.
    const std::vector<std::uint8_t> levelFileBytes;
    // The level being built; read by the owner once Stopped() is true.
    std::shared_ptr<LevelFileData> data;

    // True once the whole file was parsed (false after a stop cut it short).
    // Read once Stopped() is true.
    bool Complete() const { return complete; }

protected:
    void Begin() override {}
    void DoWork() override;
    std::string WorkName() const override { return "the parse of a level file"; }

private:
    bool complete = false;
};

}  // namespace coloring
