# tansybrook-fuzz: the game's own objects, but with the readers of outside input compiled once more with the coverage
# counters that guide libFuzzer. No other target's flags change.

file(GLOB_RECURSE fuzzed_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     src/catalogue/formats/*.cpp src/persistence/migrations/*.cpp)
list(APPEND fuzzed_sources
     src/adventures/state/object_state_savers.cpp
     src/binding/evaluator.cpp
     src/binding/scene/binding_path.cpp
     src/catalogue/collections/levels_collection_data.cpp
     src/catalogue/pictures/progress_file.cpp
     src/defs/config_deserializer.cpp
     src/defs/remote/csv_remote_config_provider.cpp
     src/engine/assets/bundle_catalogue.cpp
     src/engine/assets/cached_bundle.cpp
     src/engine/scene/template.cpp
     src/engine/scene/template_source.cpp
     src/features/remote_push/remote_push_controller.cpp
     src/leagues/api/leagues_responses.cpp
     src/leagues/leagues_controller.cpp
     src/monetisation/ads/ad_info.cpp
     src/model/game_save.cpp
     src/model/variables/variables_data.cpp
     src/persistence/cloud/cloud_state_saver.cpp
     src/persistence/cloud/save_server_client.cpp
     src/services/countries/country_resolvers.cpp
     src/services/localization/csv_localization_parser.cpp
     src/services/notifications/notification_scheduler.cpp
     src/standins/leaderboard/leaderboard_server.cpp
     src/standins/notifications/push_inbox.cpp
     src/standins/server/http_listener.cpp
     src/standins/store/store_sdk.cpp
     src/view/engine_utils.cpp)
foreach(name data/csv values/date_time text/encoding text/format data/gzip data/json data/json_stream types/serializer)
    list(APPEND fuzzed_sources src/runtime/${name}.cpp)
endforeach()

list(JOIN fuzzed_sources "|" replaced)
set(plain_objects ${game_folders})
list(TRANSFORM plain_objects REPLACE ".+" "$<FILTER:$<TARGET_OBJECTS:\\0>,EXCLUDE,${replaced}>")

file(GLOB fuzz_sources CONFIGURE_DEPENDS tests/fuzz/*.cpp)
add_executable(tansybrook-fuzz ${fuzz_sources} tests/support/definitions.cpp ${fuzzed_sources} ${plain_objects})
target_include_directories(tansybrook-fuzz PRIVATE tests)
target_compile_options(tansybrook-fuzz PRIVATE -fsanitize=fuzzer-no-link)
target_link_options(tansybrook-fuzz PRIVATE -fsanitize=fuzzer)
target_link_libraries(tansybrook-fuzz PRIVATE settings)
target_precompile_headers(tansybrook-fuzz PRIVATE src/pch.h)
