// Live results: the race file on show is followed while the timer writes it. Where the browser
// lets a page keep a file (the File System Access API: Chromium, Edge), "Abrir Corrida" keeps its
// handle and the page looks at the file again and again; elsewhere "Recarregar" asks for it again.
// Either way a new version is taken as the window takes one (janela.js, recarregarCorrida).
'use strict';

(function () {
  const J = window.Janela;
  const $ = (id) => document.getElementById(id);
  const BT_Recarregar = $('BT_Recarregar');
  const TX_Atualizado = $('TX_Atualizado');
  const EntradaRecarregar = document.createElement('input');
  EntradaRecarregar.type = 'file';
  EntradaRecarregar.accept = '.ini';
  EntradaRecarregar.hidden = true;
  EntradaRecarregar.id = 'ReloadDialog';
  BT_Recarregar.after(EntradaRecarregar);

  // How often the file is looked at, and how long it must stay the same before it is read: a
  // writer may save in several steps.
  const INTERVALO_MS = 200;
  const SOSSEGO_MS = 250;

  const doisDigitos = (n) => String(n).padStart(2, '0');
  function marcarAtualizado() {
    const agora = new Date();
    TX_Atualizado.textContent =
      `atualizado às ${doisDigitos(agora.getHours())}:${doisDigitos(agora.getMinutes())}:${doisDigitos(agora.getSeconds())}`;
  }

  // Each version examined leaves its outcome on the page ('substituido', 'ignorado', 'aguardando',
  // 'igual').
  function registrar(resultado) {
    TX_Atualizado.dataset.versoes = String(Number(TX_Atualizado.dataset.versoes || 0) + 1);
    TX_Atualizado.dataset.ultima = resultado;
    performance.mark('gr-versao-examinada');
    if (resultado === 'substituido') {
      marcarAtualizado();
    }
  }

  async function tomarVersao(arquivo, atual) {
    const bytes = new Uint8Array(await arquivo.arrayBuffer());
    const resultado = await J.recarregarCorrida(bytes, arquivo.name);
    if (atual) {
      // A smaller version is looked at again once it may have stayed the same long enough.
      atual.reler = resultado === 'aguardando' ? performance.now() + J.estado.esperaMenor : 0;
    }
    registrar(resultado);
  }

  // The file followed: its handle and the stamp (time, size) of the version last seen.
  let seguido = null;

  async function olhar(atual) {
    if (seguido !== atual) {
      return;
    }
    try {
      const arquivo = await atual.handle.getFile();
      const marca = `${arquivo.lastModified}:${arquivo.size}`;
      const agora = performance.now();
      if (marca !== atual.marca) {
        atual.marca = marca;
        atual.desde = agora;
        atual.pendente = true;
      } else if ((atual.pendente && agora - atual.desde >= SOSSEGO_MS) || (atual.reler && agora >= atual.reler)) {
        atual.pendente = false;
        atual.reler = 0;
        await J.enfileirar(() => (seguido === atual ? tomarVersao(arquivo, atual) : undefined));
      }
    } catch {
      // Gone for a moment (being replaced): the next look tries again.
    }
    if (seguido === atual) {
      atual.relogio = setTimeout(() => olhar(atual), INTERVALO_MS);
    }
  }

  function pararDeSeguir() {
    if (seguido !== null) {
      clearTimeout(seguido.relogio);
      seguido = null;
    }
  }

  // Opens the file of the handle and follows it from then on.
  async function seguir(handle) {
    const arquivo = await handle.getFile();
    J.abrirArquivos([arquivo]);
    await J.enfileirar(() => {});
    TX_Atualizado.textContent = '';
    if (!J.estado.carregada) {
      return;
    }
    const atual = { handle, marca: `${arquivo.lastModified}:${arquivo.size}`, desde: 0, pendente: false, reler: 0, relogio: 0 };
    seguido = atual;
    atual.relogio = setTimeout(() => olhar(atual), INTERVALO_MS);
  }

  J.aoAbrir.push(() => {
    pararDeSeguir();
    TX_Atualizado.textContent = '';
  });

  if (typeof window.showOpenFilePicker === 'function') {
    J.escolha.abrir = async () => {
      let handles;
      try {
        handles = await window.showOpenFilePicker({
          multiple: false,
          types: [{ description: 'Arquivo LapWarden', accept: { 'text/plain': ['.ini'] } }],
        });
      } catch {
        return; // the user gave up
      }
      await seguir(handles[0]);
    };
  } else {
    BT_Recarregar.hidden = false;
    J.aoMudar.push(() => {
      BT_Recarregar.disabled = !J.estado.carregada;
    });
    BT_Recarregar.addEventListener('click', () => EntradaRecarregar.click());
    EntradaRecarregar.addEventListener('change', () => {
      const [arquivo] = EntradaRecarregar.files;
      EntradaRecarregar.value = '';
      if (!arquivo) {
        return;
      }
      if (arquivo.name !== J.estado.arquivo) {
        J.abrirArquivos([arquivo]); // another file: opened as "Abrir Corrida" would
        return;
      }
      J.enfileirar(() => tomarVersao(arquivo));
    });
  }

  window.Acompanhar = { seguir, pararDeSeguir };
})();
