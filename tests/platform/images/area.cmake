# A few-kilobyte video made with ffmpeg (a blue left half, an orange right
# half) for the thumbnails of videos.
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_VIDEO_FIXTURE="${CMAKE_CURRENT_LIST_DIR}/clip.mp4")
