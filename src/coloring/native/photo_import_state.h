// PhotoImportState: what the coloring book asks of the photo importer (the
// My Photos library sits above this one): whether an import is running. The
// importer is a component of the object named kObjectName.
#pragma once

namespace coloring {

class PhotoImportState {
public:
    static constexpr const char* kObjectName = "MyPhotos";

    virtual ~PhotoImportState() = default;
    virtual bool Importing() const = 0;
};

// Whether the scene's importer, if it has one, is importing now. Main thread.
bool PhotoImportRunning();

}  // namespace coloring
