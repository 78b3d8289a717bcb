#include "coloring/my_photos/my_photos_components.h"

#include "coloring/my_photos/my_photos.h"
#include "engine/runtime.h"

namespace coloring {

void registerMyPhotosComponents(engine::Runtime& rt) {
    // The picker's answer reaches OnImagePicked (or OnImagePickFailed) by name; the "+" tile calls PickPhoto.
    rt.registry()
        .add<MyPhotos>("MyPhotos")
        .method("PickPhoto", &MyPhotos::PickPhoto)
        .method("OnImagePicked", &MyPhotos::OnImagePicked)
        .method("OnImagePickFailed", &MyPhotos::OnImagePickFailed)
        .method("ImportPhoto", &MyPhotos::ImportPhoto)
        .method("HideNotification", &MyPhotos::HideNotification);
}

}  // namespace coloring
