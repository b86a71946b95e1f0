/*
 * The driver's callback records a progress dialog's title and label, then clicks the first push
 * button found among its children.
 */
#include "support/ProgressCanceller.h"

#include <QProgressDialog>
#include <QPushButton>

ProgressCanceller::ProgressCanceller()
    : m_driver([this](QWidget *dialog) {
          auto *progress = qobject_cast<QProgressDialog *>(dialog);
          if (!progress) {
              dialog->close();
              return;
          }
          caption = progress->windowTitle();
          label = progress->labelText();
          progress->findChild<QPushButton *>()->click();
      })
{
}
